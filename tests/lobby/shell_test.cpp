/*
 * Checks the parts of the lobby around the games on one simulated phone: notices, alerts, dialogs
 * and their logos, settings, network signs, reload gestures and pictures. Tests mostly sign in,
 * act through taps and run the world's clock by amounts chosen just inside or outside a time
 * limit. What is read when the lobby starts, such as most preferences set here, takes effect after
 * a restart. A tap that fails is often the check itself, as it shows that a control is covered,
 * hidden or already chosen.
 */
#include <QBuffer>

#include "harness/screen.h"
#include "lobby/lobby_fixture.h"
#include "lobby/shell/display_text.h"

namespace qorva::lobby {
namespace {

using ShellTest = LobbyTest;

// What the simulated people go by: a notice over a button is closed by its own close button, and nothing inside the
// notice, or in the clear, counts as covered.
TEST_F(ShellTest, ANoticeOverAButtonIsWhatAPersonClosesFirst) {
    signIn();
    SceneObject& social = phone.object("socialButton");
    // No closer means that nothing lies over the button.
    EXPECT_EQ(sim::screen::closerOver(phone.device(), social), nullptr);

    Notification notice("- للحفاظ على نقاطك", "type -");
    notice.btn_text = "سجل الان";
    shell().notices.handleNotification(notice);
    world.run(0.5);
    EXPECT_FALSE(phone.tap("socialButton"));
    SceneObject* closer = sim::screen::closerOver(phone.device(), social);
    ASSERT_NE(closer, nullptr);
    EXPECT_EQ(closer->name(), "closenotificationview");
    for (const char* inside : {"notification_btn", "notificationtitle"}) {
        EXPECT_EQ(sim::screen::closerOver(phone.device(), phone.object(inside)), nullptr) << inside;
    }

    ASSERT_TRUE(phone.device().input().tap(*closer));
    world.run(0.5);
    EXPECT_TRUE(phone.tap("socialButton"));
}

TEST_F(ShellTest, AGameAgainstTheComputerStartsWithTheChosenLengthEvenOffline) {
    struct Case {
        const char* game;
        const char* choice;
        int totalShots;
    };
    signIn();
    // The network goes only after the sign-in, which would otherwise be in its way.
    phone.host().reachable = false;
    // An empty choice leaves the length the dialog opens with: 5 for qorva, while Tarneeb offers
    // no such buttons and gets 9000.
    for (const Case& each : {Case{"qorva", "", 5}, {"qorva", "OneShotBtn_single", 1}, {"tarneeb", "", 9000}}) {
        phone.preferences().setString("GameName", each.game);
        // Set to 1 so that the 0 found at the end must have been written by the start of this
        // game. Reading with a default of 1 also fails the check if the key is missing.
        phone.preferences().setInt("social", 1);
        restart();
        press("singleButton");
        EXPECT_EQ(phone.shows("FiveShotBtn_single"), each.totalShots != 9000);
        if (*each.choice) press(each.choice);
        press("playSingleBtn");
        // The second tap is refused while the table is on its way, so one game cannot be started
        // twice.
        EXPECT_FALSE(phone.tap("playSingleBtn"));
        ASSERT_TRUE(world.runUntil([&] { return phone.in(scenes::kTable); }));
        EXPECT_EQ(phone.preferences().getInt("TotalShots"), each.totalShots);
        EXPECT_EQ(phone.preferences().getInt("social", 1), 0);
    }
}

TEST_F(ShellTest, TheChosenLengthPulsesAndAButtonLeftKeepsTheScaleItHadReached) {
    signIn();
    press("singleButton");
    SceneObject& five = phone.object("FiveShotBtn_single");
    SceneObject& one = phone.object("OneShotBtn_single");
    world.run(0.3);
    const double reached = five.scale();
    EXPECT_GT(reached, 1.005);
    EXPECT_LT(reached, 1.03);

    press("OneShotBtn_single");
    // Read right after the switch. The button left behind must stay at exactly this scale, neither
    // snapping back to 1 nor finishing its pulse, while the other has not begun to grow.
    const double left = five.scale();
    EXPECT_GT(left, 1.005);
    EXPECT_EQ(one.scale(), 1);
    world.run(0.5);
    EXPECT_EQ(five.scale(), left);
    EXPECT_GT(one.scale(), 1.005);

    // Back and forth, a button never grows past its pulse.
    for (int turn = 0; turn < 20; ++turn) {
        // Even turns choose five shots and odd turns one, so each button is taken up ten times
        // from wherever its scale was left. Pulses that built on that scale would pass 1.03; the
        // small margin is for rounding.
        press(turn % 2 ? "OneShotBtn_single" : "FiveShotBtn_single");
        world.run(0.5);
    }
    EXPECT_LE(five.scale(), 1.03 + 1e-6);
    EXPECT_LE(one.scale(), 1.03 + 1e-6);
}

TEST_F(ShellTest, ALogoFliesIntoItsDialogAndHomeAgainAlsoWhenItIsCalledBackEarly) {
    signIn();
    const auto distanceTo = [&](const char* place) {
        return (phone.object("singleLogo_Animater").worldPosition() - phone.object(place).worldPosition()).length();
    };
    for (const double stay : {1.0, 0.1}) {
        press("singleButton");
        world.run(stay);
        EXPECT_FALSE(phone.shows("singleLogo_Button"));
        // Compares two truths: after 1 second the logo must have arrived, and after 0.1 it must
        // still be on its way. The second pass thus calls it back in mid-flight.
        EXPECT_EQ(distanceTo("singleLogo_Dialogue") < 0.01, stay == 1.0);
        press("closeSingleDialogue");
        world.run(1);
        EXPECT_TRUE(phone.shows("singleLogo_Button"));
        EXPECT_FALSE(phone.shows("singleLogo_Animater") || phone.shows("singleDialogue"));
    }
}

// Every logo flies home to the scale of the social one.
TEST_F(ShellTest, ALogoFliesHomeToTheScaleOfTheSocialButtonsLogo) {
    signIn();
    // An unusual scale, so that a logo flying home to a fixed 1 would be noticed.
    phone.object("socialLogo_Button").setScale(0.9);
    press("singleButton");
    world.run(1);
    press("closeSingleDialogue");
    world.run(1);
    EXPECT_DOUBLE_EQ(phone.object("singleLogo_Animater").scale(), 0.9);
}

// Tarneeb is played to 31 only. Its lit "31" stands where a dialog has the button for a game to the total, and the
// game against the computer has none.
TEST_F(ShellTest, TarneebShowsItsThirtyOneOnlyWhereADialogHasAScoreButton) {
    signIn();
    phone.preferences().setString("GameName", "tarneeb");
    restart();
    press("singleButton");
    EXPECT_FALSE(phone.shows("scoreShotBtn_single") || phone.shows("FiveShotBtn_single"));
    press("closeSingleDialogue");
    world.run(1);
    press("socialButton");
    ASSERT_TRUE(phone.shows("scoreShotBtn"));
    EXPECT_TRUE(phone.object("scoreShotBtn").property("lit").toBool());
    EXPECT_FALSE(phone.shows("FiveShotBtn"));
}

TEST_F(ShellTest, TheNewestAlertGetsItsFullThreeSecondsAndALostGameIsToldOnce) {
    phone.preferences().setInt("gameIsNotAvailable", 1);
    restart();
    EXPECT_EQ(alert(), "عفوا هذا الجيم غير متوفر الان");
    // The second alert comes at 1.5 seconds and is still up at 4.4, past the 3 at which the first
    // would have ended. It is gone at 4.6, after 3.1 seconds of its own. A timer left over from
    // the first would close it early.
    world.run(1.5);
    shell().alert.showAlert("second");
    world.run(2.9);
    EXPECT_EQ(alert(), "second");
    world.run(0.2);
    EXPECT_EQ(alert(), "");
    // The second restart finds the mark of the lost game already used up.
    restart();
    EXPECT_EQ(alert(), "");
}

TEST_F(ShellTest, TheReloadGesturesReloadOnceAndNeverWhileTyping) {
    Scope scope(world.clock());
    int loads = 0;
    phone.open(scenes::kLobby);
    press("loginguestbtn");
    ASSERT_TRUE(world.runUntil([&] { return phone.shows("setmynamebtn"); }));
    // Connected after the lobby has opened, so the count starts with the reloads under test.
    phone.device().stage().sceneOpened.connect(scope, [&](const std::string&) { ++loads; });
    Input& input = phone.device().input();

    phone.type("NameInputText", "R");
    // The name field has the focus here, so R is a letter and not a gesture.
    input.pressKey(Key::R);
    world.run(4);
    EXPECT_EQ(loads, 0);

    // Three fingers held for two seconds reload once, however long they stay, and lifting them
    // adds nothing. The reload also takes the focus from the name field, and so the same key works
    // below.
    input.setTouchCount(3);
    world.run(2);
    input.setTouchCount(0);
    world.run(2);
    EXPECT_EQ(loads, 1);
    input.pressKey(Key::R);
    world.run(4);
    EXPECT_EQ(loads, 2);
}

TEST_F(ShellTest, TheNameFieldStaysAboveAnOnScreenKeyboard) {
    signIn();
    press("profileButton");
    const auto fieldHeightWith = [&](double keyboard) {
        phone.host().setKeyboardHeightRatio(keyboard);
        return phone.object("NameInputText").worldPosition().y;
    };
    const double resting = fieldHeightWith(0);
    // The field must rise by more than one unit with the keyboard at 0.4 of the screen's height.
    // It must come back to exactly its old place, so that repeated openings do not make it drift.
    EXPECT_GT(fieldHeightWith(0.4), resting + 1);
    EXPECT_EQ(fieldHeightWith(0), resting);
}

TEST_F(ShellTest, TheIndicatorAndTheOfflineGateFollowTheNetworkWithinASecond) {
    signIn();
    for (const bool reachable : {false, true}) {
        phone.host().reachable = reachable;
        // Just over the second within which a change of network must show.
        world.run(1.1);
        EXPECT_EQ(phone.object("onlineDot").interactable(), reachable);
        EXPECT_EQ(shell().connection.requireOnline(), reachable);
        // Offline, the tap finds the page and closes it, which leaves the screen clear for the
        // pass with the network back.
        EXPECT_EQ(phone.tap("exitofflinepage"), !reachable);
    }
}

TEST_F(ShellTest, ABadgeProbesTheServerEachSecondFromTheStartAndTellsOfASilentOne) {
    // With no pages the probes go unanswered, as they would from a silent server.
    phone.host().pages.clear();
    phone.open(scenes::kLobby);
    world.step();
    SceneObject& badge = phone.object("offlineBadge");
    world.run(0.85);
    EXPECT_EQ(badge.opacity(), 0);
    // At 0.85 seconds the first probe is not yet due, so the badge must not accuse a server that
    // nobody has asked.
    EXPECT_EQ(phone.host().requests, 0);
    EXPECT_TRUE(world.runUntil([&] { return badge.opacity() == 1; }, 2));

    phone.host().pages[phone.device().settings().healthPage()] = {};
    EXPECT_TRUE(world.runUntil([&] { return badge.opacity() == 0; }, 2));
    const int asked = phone.host().requests;
    world.run(5);
    // Five seconds hold about five probes. Four are enough here, as the count may start anywhere
    // between two of them.
    EXPECT_GE(phone.host().requests - asked, 4);
    EXPECT_EQ(badge.opacity(), 0);
}

TEST_F(ShellTest, TheCoinsDialogShowsTheCoinsBoughtOnTheDeviceAsTheLobbyFoundThem) {
    signIn();
    press("coinsButton");
    EXPECT_EQ(text("totalconislbl"), "0");
    press("closeCoinsDialogue");

    phone.preferences().setInt("mycoins", 2500);
    press("coinsButton");
    EXPECT_EQ(text("totalconislbl"), "0") << "read when the lobby starts";
    restart();
    press("coinsButton");
    EXPECT_EQ(text("totalconislbl"), "2500");
}

TEST_F(ShellTest, SettingsAndTheSideMenuOutliveARestart) {
    signIn();
    press("settingsButton");
    // A new profile's settings mark the felt that its table shows.
    EXPECT_FALSE(phone.tap("settingBkg5"));
    EXPECT_TRUE(phone.tap("settingBkg0"));
    press("settingBkg3");
    press("settingSoundButton");
    press("reportEmailBtn");
    EXPECT_EQ(phone.host().openedUrls.at(0),
              "mailto:support@qorvagame.example?subject=%D8%A7%D8%A8%D9%84%D8%A7%D8%BA%20%D8%B9%D9%86%20"
              "%D9%85%D8%B4%D9%83%D9%84%D8%A9&body=");
    press("closeSettingDialogue");
    press("toggleSettingMenu");

    restart();
    EXPECT_TRUE(phone.device().audio().paused());
    EXPECT_EQ(phone.preferences().getString("PlayBackground"), "3");
    // The menu was folded away before the restart and has to start that way, with its buttons out
    // of reach until it is opened.
    EXPECT_FALSE(phone.tap("settingsButton"));
    press("toggleSettingMenu");
    press("settingsButton");
    EXPECT_FALSE(phone.tap("settingBkg3"));
    press("settingSoundButton");
    EXPECT_FALSE(phone.device().audio().paused());
}

// The stored background is a number: one written with a leading zero or spaces marks its button, and one that is no
// number marks none.
TEST_F(ShellTest, TheStoredBackgroundIsReadAsANumber) {
    signIn();
    // "03" marks button 3 and " 2 " button 2. "9" is a number, but the buttons go from 0 to 5, so
    // like "two" it marks none, shown by -1.
    for (const auto& [stored, marked] : {std::pair{"03", 3}, {" 2 ", 2}, {"4", 4}, {"two", -1}, {"9", -1}}) {
        phone.preferences().setString("PlayBackground", stored);
        press("settingsButton");
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(phone.object("settingBkg" + std::to_string(index)).interactable(), index != marked)
                << stored << " " << index;
        }
        press("closeSettingDialogue");
        // Lets the dialog finish closing, so that the next press opens it anew and the stored
        // value is read again.
        world.run(1);
    }
}

TEST_F(ShellTest, APictureIsTheLastOneAskedFor) {
    QBuffer png;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(&png, "PNG");
    phone.host().pages["https://pictures.example/a"] = {{.body = png.data()}, 1};
    phone.host().pages["https://pictures.example/b"] = {{.body = png.data()}, 1};
    signIn();
    auto& image = dynamic_cast<Sprite&>(phone.object("userimage"));
    const auto show = [&](std::initializer_list<const char*> links) {
        // The requests follow each other with no time between them, so a download can still be
        // under way when the next one is made. Its late arrival must not replace the newer
        // picture.
        for (const char* link : links) shell().pictures.fetchImage(image, link);
        world.run(3);
        return image.picture().isNull() ? image.sprite() : "downloaded";
    };

    EXPECT_EQ(show({"https://pictures.example/a", "7"}), "ComputerAvatars/7");
    // Neither an empty link nor a word is a picture, so the avatar of the call before stays. The
    // missing page below is checked the same way, after "7" has been put back.
    EXPECT_EQ(show({"", "seven"}), "ComputerAvatars/7");
    EXPECT_EQ(show({"https://pictures.example/b"}), "downloaded");
    EXPECT_EQ(image.scroll(), 0);
    EXPECT_EQ(show({"7"}), "ComputerAvatars/7");
    EXPECT_EQ(show({"https://pictures.example/missing"}), "ComputerAvatars/7");
    EXPECT_EQ(image.tweens().count(), 0) << "a failed download comes to rest";
    // A number beyond the avatars still gives one of them, not an empty picture; which one is left
    // open.
    EXPECT_TRUE(show({"999"}).starts_with("ComputerAvatars/"));
}

TEST(ShortStr, CutsBetweenCharactersOnly) {
    // One character to the reader, but three emoji held together by joiners: five code points and
    // 18 bytes in UTF-8. A cut by bytes or code points would tear it apart.
    const std::string family = "👨‍👩‍👧";
    EXPECT_EQ(shortStr("0123456789"), "0123456789");
    EXPECT_EQ(shortStr("0123456789x"), "0123456789.");
    // Nine digits and the family make ten characters, which all stay; the eleventh gives way to
    // the dot.
    EXPECT_EQ(shortStr("012345678" + family + "x"), "012345678" + family + ".");
}

}  // namespace
}  // namespace qorva::lobby
