/*
 * Writes values to the server or pushes messages from it, then checks what one phone's lobby
 * shows. The tests go through the helpers of LobbyTest, where a write also runs the world briefly
 * so that the change can reach the phone before the next check. Steps within a test build on each
 * other, since phone and server keep their state between them. The leaderboard tests add period
 * stamps and, where needed, players whose scores give each board a different list.
 */
#include "lobby/account/register_reminder.h"
#include "lobby/lobby_fixture.h"

// What the server and the operator can make an open lobby show.
namespace qorva::lobby {
namespace {

using LiveLobbyTest = LobbyTest;

TEST_F(LiveLobbyTest, FiguresFollowTheRecordAndAreCachedForTheNextStart) {
    const std::string user = "Users/" + signIn() + "/";
    const auto figures = [&] {
        SceneObject& grade = phone.object("gradeMeter");
        return std::vector{grade.child("text").text(),
                           grade.child("image").sprite(),
                           text("level"),
                           text("percent"),
                           text("coinsLbl"),
                           text("winsLbl"),
                           text("losesLbl")};
    };
    using Shown = std::vector<std::string>;
    press("profileButton");
    // Level goes with levelPercent and wins with loses. With one of each pair written, the view
    // still shows the starting figures.
    setOnServer(user + "level", 4);
    setOnServer(user + "wins", 9);
    EXPECT_EQ(figures(), (Shown{"برونزى", "lobby/grade_0", "1", "0/100", "100", "0", "0"})) << "half a pair is no news";

    setOnServer(user + "levelPercent", 45);
    setOnServer(user + "loses", 2);
    setOnServer(user + "grade", 5);
    // Coins written as digits in a string are accepted. Grade 5 is shown as the second grade, with
    // index 1 in both the sprite name and the shell.
    setOnServer(user + "coins", "1500");
    const Shown shown{"فضى", "lobby/grade_1", "4", "45/100", "1500", "9", "2"};
    EXPECT_EQ(figures(), shown);
    EXPECT_EQ(shell().mainGradeToCompareSocialPlay, 1);

    // Neither value can be used: one is not a number, and 2^40 does not fit in 32 bits. The last
    // good figures stay on screen.
    setOnServer(user + "coins", "plenty");
    setOnServer(user + "grade", std::int64_t{1} << 40);
    EXPECT_EQ(figures(), shown);

    // The link is cut before the restart, so the figures can come only from what the phone kept
    // itself.
    phone.link().cut();
    restart();
    press("profileButton");
    EXPECT_EQ(figures(), shown);
}

TEST_F(LiveLobbyTest, ComingBackToTheAppIsNotedAndLeavingItIsNot) {
    const std::string id = signIn();
    const auto lastOpenAfter = [&](bool paused) {
        phone.host().paused.emit(paused);
        world.run(1);
        return record(id).child("lastOpen").integer().value();
    };
    // The time from signing in is the baseline. Pausing is checked first, because resuming moves
    // lastOpen forward.
    const auto signedInAt = record(id).child("lastOpen").integer().value();
    EXPECT_EQ(lastOpenAfter(true), signedInAt);
    EXPECT_GT(lastOpenAfter(false), signedInAt);
}

TEST_F(LiveLobbyTest, TheUpdateGateRefusesOnlyAnOlderAppAndThenNeverLetsGo) {
    signIn();
    // The refusing minimum has to come last, since the view does not close again. The app accepts
    // 1.41 and is too old for 1.42, and text that is no number refuses nobody.
    const std::pair<cloud::Value, bool> minimums[] = {{1.41, false}, {"soon", false}, {1.42, true}};
    for (const auto& [minimum, refused] : minimums) {
        setOnServer("min-versions/qorva-android", minimum);
        EXPECT_EQ(phone.shows("AppNeedsUpdateView"), refused) << minimum;
        EXPECT_EQ(shell().gate.needsUpdateOrBlocked(), refused) << minimum;
    }
    EXPECT_FALSE(phone.shows("needUpdateView"));
    press("appUpdateNowBtn");
    EXPECT_EQ(phone.host().openedUrls.at(0), "market://details?id=com.qorvagame.qorva");

    setOnServer("min-versions/qorva-android", nullptr);
    EXPECT_TRUE(shell().gate.needsUpdateOrBlocked()) << "a missing minimum keeps the last one";
    // The gate and the view part ways here: a low minimum opens the gate again, while the view
    // stays up and even Escape does not close it.
    setOnServer("min-versions/qorva-android", 1.0);
    EXPECT_FALSE(shell().gate.needsUpdateOrBlocked());
    phone.device().input().pressKey(Key::Escape);
    world.run(1);
    EXPECT_TRUE(phone.shows("AppNeedsUpdateView")) << "once shown, it stays";
    // The update button is all that can be pressed, so the view keeps input from the whole lobby
    // behind it.
    std::vector<std::string> pressable;
    for (const SceneObject* each : phone.device().input().pressable()) pressable.push_back(each->name());
    EXPECT_EQ(pressable, std::vector<std::string>{"appUpdateNowBtn"});
}

TEST_F(LiveLobbyTest, MaintenanceAndABlockEachRefuseAndSayWhy) {
    const std::string id = signIn();
    setOnServer("Maintance/active", true);
    EXPECT_EQ(text("notificationtitle"), "وضع الصيانة");
    press("notification_btn");
    EXPECT_FALSE(phone.shows("notificationview"));

    // The entry blocks by being there, even with the value false. Maintenance is still on and
    // would refuse by itself, so the alert and the reopened notice are what show the block.
    setOnServer("Users/" + id + "/blocked", false);
    EXPECT_TRUE(shell().gate.needsUpdateOrBlocked());
    EXPECT_EQ(alert(), "You Are Blocked");
    EXPECT_TRUE(phone.shows("notificationview"));

    // The two reasons are independent: lifting the block leaves maintenance refusing, and the gate
    // opens once both are gone. The notice stays until it is dismissed.
    setOnServer("Users/" + id + "/blocked", nullptr);
    EXPECT_TRUE(shell().gate.needsUpdateOrBlocked());
    setOnServer("Maintance/active", false);
    EXPECT_FALSE(shell().gate.needsUpdateOrBlocked());
    EXPECT_TRUE(phone.shows("notificationview"));
}

TEST_F(LiveLobbyTest, APushBecomesANoticeWhoseButtonCanOpenTheRegistration) {
    const std::string id = signIn();
    const auto push = [&](boost::json::object message) {
        message["user"] = id;
        world.server().push(std::move(message));
        world.run(0.2);
        return std::vector{text("notificationtitle"), text("notificationtext"), text("notification_btn")};
    };
    using Shown = std::vector<std::string>;
    // The title under "notification" wins over the one under "data", while the button's text and
    // action come from "data". The action "offers" just closes the notice.
    EXPECT_EQ(push({{"notification", {{"title", "Cup"}, {"body", "Tonight"}}},
                    {"data", {{"title", "ignored"}, {"btn_text", "Go"}, {"btn_action", "offers"}}}}),
              (Shown{"Cup", "Tonight", "Go"}));
    press("notification_btn");
    EXPECT_FALSE(phone.shows("notificationview") || phone.shows("loginview"));

    // Without a "notification" part the title comes from "data". Missing texts show as empty, and
    // the button still works without a label.
    EXPECT_EQ(push({{"data", {{"title", "Join"}, {"btn_action", "register"}}}}), (Shown{"Join", "", ""}));
    press("notification_btn");
    // Registration reuses the login view but leaves out the guest button, as the player is a guest
    // already.
    EXPECT_TRUE(phone.shows("logingmailbtn"));
    EXPECT_FALSE(phone.shows("loginguestbtn") || phone.shows("notificationview"));
}

TEST_F(LiveLobbyTest, OnlyAGuestIsRemindedToRegisterAndOnlyOnceADay) {
    const auto remindedOnDay = [&](int day) {
        // Shifts the phone's own clock by whole days, then restarts, as the reminder is looked for
        // when the lobby opens.
        phone.setClockError(day * 24 * 3600);
        restart();
        return phone.shows("notificationview");
    };
    signIn();
    EXPECT_FALSE(remindedOnDay(0));
    EXPECT_TRUE(remindedOnDay(1));
    EXPECT_FALSE(remindedOnDay(1));

    // Day 3 has had no reminder yet, so the daily limit cannot explain the silence; the
    // registration does.
    sim::startRegistration(world, phone);
    world.run(4);
    EXPECT_FALSE(remindedOnDay(3));

    // Both results are what thirty days to a month give: 1*30+31 and 2*30+1 are both 61, and
    // 3*30+1 less 2*30+28 is 91-88 = 3.
    EXPECT_EQ(DayDiff({2026, 1, 31}, {2026, 2, 1}), 0);
    EXPECT_EQ(DayDiff({2026, 3, 1}, {2026, 2, 28}), 3);
}

class LeaderboardTest : public LobbyTest {
protected:
    static constexpr std::int64_t kWeek = 1'767'571'200;
    static constexpr std::int64_t kMonth = 1'767'225'600;

    void SetUp() override {
        signIn();
        world.server().set("consts/top_players", {{"weekly_timestamp", kWeek}, {"monthly_timestamp", kMonth}});
    }

    // Of 25 players, the higher the number, the more coins in all and the fewer this month. Only the even ones have
    // played this week.
    void addPlayers() {
        for (int n = 1; n <= 25; ++n) {
            const std::string id = "p" + std::to_string(n);
            // Odd players get a stamp 604,800 seconds, or one week, before the current one, which
            // keeps them off the weekly board.
            const std::int64_t week = n % 2 == 0 ? kWeek : kWeek - 604'800;
            // A period's figure is its stamp times a million plus the coins, so a newer period
            // sorts above an older one whatever the coins. Player 24 has kWeek followed by 000024,
            // shown as 24. The coins must stay below a million or they would spill into the stamp;
            // the largest here is 999,998.
            world.server().set("Users/" + id, {{"id", id},
                                               {"username", id},
                                               {"photo", "4"},
                                               {"coins", 1000 + n},
                                               {"coins_weekly", week * 1'000'000 + n},
                                               {"coins_monthly", kMonth * 1'000'000 + 999'999 - n}});
        }
    }

    // "place name coins" of everybody shown.
    std::vector<std::string> board() {
        world.run(3);
        std::vector<std::string> lines;
        for (SceneObject* cell : phone.object("cupView").subtree()) {
            // First place has a cell of its own, whose parts carry a longer prefix than those of
            // the other rows.
            const std::string prefix = cell->name() == "cup_1st_player" ? "cup_1st_player_" : "player_";
            if (!cell->active() || (cell->name() != "cup_1st_player" && cell->name() != "cupCell")) continue;
            const auto part = [&](const char* name) { return cell->child(prefix + name).text(); };
            lines.push_back(part("order") + " " + part("name") + " " + part("score"));
        }
        return lines;
    }

    // Builds lines in the form that board() returns. With 20 places from player 25 and step -1,
    // they run from "1 p25 1025" to "20 p6 1006".
    static std::vector<std::string> expected(int places, int first, int step, const std::function<int(int)>& coins) {
        std::vector<std::string> lines;
        for (int place = 1, n = first; place <= places; ++place, n += step) {
            lines.push_back(std::to_string(place) + " p" + std::to_string(n) + " " + std::to_string(coins(n)));
        }
        return lines;
    }
};

TEST_F(LeaderboardTest, TwentyFivePlayersFillTheThreeBoards) {
    addPlayers();
    press("cupButton");
    // The board stops at 20 places, so p1 to p5 and the signed-in Samir are missing. The weekly
    // one has just the 12 even players, down to "12 p2 2".
    EXPECT_EQ(board(), expected(20, 25, -1, [](int n) { return 1000 + n; }));
    EXPECT_EQ(phone.object("cup_1st_player_image").sprite(), "ComputerAvatars/4");
    EXPECT_FALSE(phone.shows("cup_loading") || phone.shows("cup_table_status"));
    press("cupModeWeek");
    EXPECT_EQ(board(), expected(12, 24, -2, [](int n) { return n; }));
    press("cupModeMonth");
    EXPECT_EQ(board(), expected(20, 1, 1, [](int n) { return 999'999 - n; }));
}

TEST_F(LeaderboardTest, OpeningClicksTwiceAndAModeOnce) {
    std::vector<std::string> heard;
    // The listener writes to heard, so scope is declared after it and is destroyed first.
    const Scope scope(phone.device().clock());
    phone.device().audio().started.connect(scope, [&](const std::string& clip, Playback) { heard.push_back(clip); });
    const auto clicksOf = [&](const char* button) {
        heard.clear();
        press(button);
        return std::ranges::count(heard, "sounds/click");
    };
    EXPECT_EQ(clicksOf("cupButton"), 2);
    EXPECT_EQ(clicksOf("cupModeWeek"), 1);
    EXPECT_EQ(clicksOf("closeCupView"), 1);
}

TEST_F(LeaderboardTest, ALateAnswerForAnotherModeIsIgnored) {
    addPlayers();
    // The delay lets the weekly answer arrive after the general mode is chosen again. If it were
    // drawn, the first line would be "1 p24 24".
    phone.link().setDelay(0.3);
    press("cupButton");
    press("cupModeWeek");
    press("cupModeGeneral");
    EXPECT_EQ(board(), expected(20, 25, -1, [](int n) { return 1000 + n; }));
}

TEST_F(LeaderboardTest, AThinBoardAnEmptyOneAndAFailedReadEachSaySo) {
    // No players are added here, so Samir with his 100 starting coins is alone and the status says
    // that the rest is still being gathered.
    press("cupButton");
    EXPECT_EQ(board(), std::vector<std::string>{"1 Samir 100"});
    EXPECT_EQ(text("cup_table_status"), "جاري  جمع البيانات لاعداد باقى قائمة افضل الاعبين");
    press("cupModeMonth");
    EXPECT_TRUE(board().empty());
    EXPECT_EQ(text("cup_table_status"), "لا يوجد نتائج لهذا الشهر حتى الان");

    // Both would rank above Samir with 900 and 2^40 coins, but a record without a username or with
    // coins beyond 32 bits is left out.
    world.server().set("Users/nameless", {{"coins", 900}});
    world.server().set("Users/huge", {{"username", "huge"}, {"coins", std::int64_t{1} << 40}});
    press("cupModeGeneral");
    EXPECT_EQ(board(), std::vector<std::string>{"1 Samir 100"});

    phone.link().cut();
    press("cupModeWeek");
    // The failure shows after a wait, hence awaitAlert. The loading sign and the old status must
    // both be gone by then.
    EXPECT_EQ(awaitAlert(), "خطا فى التحميل");
    EXPECT_FALSE(phone.shows("cup_loading") || phone.shows("cup_table_status"));
}

}  // namespace
}  // namespace qorva::lobby
