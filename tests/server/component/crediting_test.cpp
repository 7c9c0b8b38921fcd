// From a running game to the accounts, and to nothing left behind.
#include "server/component/venue.h"

#include "moves/leaves.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using testing::ElementsAre;
using tree::child;
using tree::Object;
using tree::Value;

class Crediting : public ComponentTest {
protected:
    std::vector<std::int64_t> coins(const std::string& key = "coins") {
        flush();
        return {figure("a", key), figure("b", key), figure("c", key), figure("d", key)};
    }

    std::string game = socialGame({"a", "b", "c", "d"});
};

TEST_F(Crediting, CreditsAFinishedGameOnceWithoutAnyScoringRecord) {
    finish("b", game, {"a", "c"});
    EXPECT_THAT(coins(), ElementsAre(120, 90, 120, 90));
    EXPECT_THAT(coins("wins"), ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(coins("loses"), ElementsAre(0, 1, 0, 1));

    finish("b", game, {"b", "d"});
    leave("a", game);
    pass(2 * kSecond);
    restart();
    pass(2 * kSecond);
    EXPECT_THAT(coins(), ElementsAre(120, 90, 120, 90));
}

TEST_F(Crediting, DoublesASeekAndChargesALeaverEvenOnTheWinningSide) {
    leave("c", game, 2);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));
    finish("a", game, {"a", "c", "seeked"});
    EXPECT_THAT(coins(), ElementsAre(140, 90, 60, 90));
    EXPECT_THAT(coins("wins"), ElementsAre(1, 0, 0, 0));
}

// The count is the server's, whatever number of 1 to 3 an app writes, so a leaver cannot choose the smallest charge.
// It is taken from the user's record when the leave is seen, and the game's entry then shows it.
TEST_F(Crediting, ChargesLeaversWhenNobodyStayedEachLeaveOfTheDayMoreButNeverBelowNothing) {
    const auto leaveAll = [&](const std::string& played, const std::vector<int>& written) {
        for (std::size_t seat = 0; seat < written.size(); ++seat)
            leave(std::string(1, "abcd"[seat]), played, written[seat]);
        flush();
    };
    leaveAll(game, {1, 2, 3, 3});
    EXPECT_THAT(coins(), ElementsAre(60, 60, 60, 60));
    EXPECT_EQ(read(nodes::kUsers / "a" / "exits" / "count"), 1);
    EXPECT_EQ(tree::at(record(game), "exitedPlayers/c"), 1);

    pass(11 * kMinute);
    const std::string second = socialGame({"a", "b", "c", "d"});
    ASSERT_NE(second, game);
    leaveAll(second, {1, 1, 1, 1});
    EXPECT_EQ(tree::at(record(second), "exitedPlayers/a"), 2);
    EXPECT_THAT(coins(), ElementsAre(0, 0, 0, 0));

    rig.now += 24 * 60 * kMinute;
    pass(11 * kMinute);
    const std::string third = socialGame({"a", "b", "c", "d"});
    leaveAll(third, {3, 3, 3, 3});
    EXPECT_EQ(tree::at(record(third), "exitedPlayers/a"), 1) << "a new day counts anew";
}

// A player who comes back to a game and leaves it again has left twice: each leave counts, with the number that the
// record gives the next leave, which is what the app warns of. Any other number is the same leave written again and
// counts nothing. The game charges the highest count that its leaves reached, and a leave earns no experience.
TEST_F(Crediting, CountsALaterLeaveFromTheSameGameAgainAndChargesTheHighestCount) {
    const auto count = [&] { return read(nodes::kUsers / "a" / "exits" / "count"); };
    const auto shown = [&] { return tree::at(record(game), "exitedPlayers/a"); };
    leave("a", game, 1);
    flush();
    EXPECT_EQ(count(), 1);
    leave("a", game, 3);
    flush();
    EXPECT_EQ(count(), 1) << "the next leave would be the second";
    EXPECT_EQ(shown(), 1);
    for (const int written : {2, 3}) {
        leave("a", game, written);
        flush();
    }
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(shown(), 3);
    const Value banned = read(nodes::kUsers / "a" / "exits");
    EXPECT_NE(child(banned, "banEnds"), nullptr);

    // After the ban, the same leave written again with 2 changes nothing; a later one, which counts 1 now, counts
    // but lowers nothing that the game charges.
    leave("a", game, 2);
    flush();
    EXPECT_EQ(read(nodes::kUsers / "a" / "exits"), banned);
    EXPECT_EQ(shown(), 3);
    leave("a", game, 1);
    flush();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(child(read(nodes::kUsers / "a" / "exits"), "banEnds"), child(banned, "banEnds"));
    EXPECT_EQ(shown(), 3);

    finish("b", game, {"b", "d"});
    EXPECT_THAT(coins(), ElementsAre(0, 120, 90, 120));
    EXPECT_THAT(coins("loses"), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(coins("level"), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(coins("levelPercent"), ElementsAre(0, 60, 20, 60));
}

// Leaving a private game costs 40 for each leave of the count, as any other game, though its warning hides the figure.
TEST_F(Crediting, ChargesAPrivateGamesLeaveAsAnyOther) {
    const std::string code = "code";
    arrive({"p", "q", "r", "s"});
    for (const char* uid : {"p", "q", "r", "s"}) enterPrivate(uid, code);
    askToStart("p", code, {"p", "q", "r", "s"});
    flush();
    const std::string played = gameOf("p");
    ASSERT_FALSE(played.empty());
    leave("q", played, 1);
    flush();
    leave("q", played, 2);
    finish("p", played, {"p", "r"});
    flush();
    EXPECT_EQ(read(nodes::kUsers / "q" / "exits" / "count"), 2);
    EXPECT_THAT(std::vector({figure("p"), figure("q"), figure("r"), figure("s")}), ElementsAre(130, 20, 130, 85));
    EXPECT_EQ(figure("q", "loses"), 0);
}

TEST_F(Crediting, ChargesNobodyForLeavingAGameThatMaintenanceEnded) {
    set(nodes::kMaintenance, true);
    for (const char* uid : {"a", "b", "c"}) leave(uid, game);
    set(nodes::kMaintenance, false);
    restart();
    leave("d", game);
    pass(11 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));
    // Nobody chose to leave, so nobody's leave counts toward a ban either.
    for (const char* uid : {"a", "b", "c", "d"}) EXPECT_EQ(read(nodes::kUsers / uid / "exits"), nullptr) << uid;
    EXPECT_EQ(leftovers(), "");
}

TEST_F(Crediting, GivesUpOnAGameOnlyWhenNothingMovesWhileTheServerRuns) {
    leave("a", game);
    for (int move = 1; move <= 6; ++move) {
        post("b", game, nodes::kCurrentAction / "actionId", move);
        pass(10 * kMinute);
    }
    rig.now += 600 * kMinute;
    restart();
    pass(10 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));

    pass(35 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(60, 100, 100, 100));
    EXPECT_EQ(leftovers(), "");
}

// A game that nothing moves in while the server runs is the leave of those who were away from it: they are charged
// and counted as leaving it then, and the game goes at once, as nobody is at its table. Until then each is seated in
// it, and a request of theirs is refused.
TEST_F(Crediting, ChargesThoseAwayFromAGameThatStoodStillAsLeavers) {
    leave("a", game, 1);
    set(nodes::kUsers / "b" / "exits", moves::Leaves{.count = 1, .windowStart = rig.now, .windowOffset = 0}.stored());
    pass(20 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));
    EXPECT_EQ(read(nodes::kUsers / "c" / "exits"), nullptr);
    EXPECT_EQ(read(nodes::kRunningGames / game / "state"), "playing");

    pass(11 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(60, 20, 60, 60));
    EXPECT_THAT(coins("loses"), ElementsAre(0, 0, 0, 0));
    for (const char* uid : {"c", "d"}) EXPECT_EQ(read(nodes::kUsers / uid / "exits" / "count"), 1) << uid;
    EXPECT_EQ(read(nodes::kUsers / "b" / "exits" / "count"), 2);
    EXPECT_EQ(leftovers(), "");
}

// A game that maintenance came upon, or whose last move came before the server was down, stood still through no
// one's choice: whoever had not left is charged nothing.
TEST_F(Crediting, ChargesNobodyAwayFromAGameThatStoodStillForTheServer) {
    rig.now += 60 * kMinute;
    restart();
    pass(40 * kMinute);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));
    EXPECT_EQ(read(nodes::kUsers / "a" / "exits"), nullptr);
    EXPECT_EQ(read(nodes::kRunningGames / game), nullptr);

    const std::string other = socialGame({"e", "f", "g", "h"});
    set(nodes::kMaintenance, true);
    pass(2 * kSecond);
    set(nodes::kMaintenance, false);
    pass(40 * kMinute);
    for (const char* uid : {"e", "f", "g", "h"}) {
        EXPECT_EQ(figure(uid), 100) << uid;
        EXPECT_EQ(read(nodes::kUsers / uid / "exits"), nullptr) << uid;
    }
    EXPECT_EQ(read(nodes::kRunningGames / other), nullptr);
}

TEST_F(Crediting, BelievesNeitherAForgedAwardNorAScoringRecord) {
    arrive({"stranger"});
    const auto score = [&](std::string_view points) {
        EXPECT_EQ(app("a").outcome(wire::set(nodes::kScoring / game, Object{{"Points", json(points)}})), "ok");
        return !read(nodes::kScoring / game).is_null();
    };
    const std::string_view honest = R"({"a": 20, "b": -10, "c": 20, "d": -10})";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(score(honest));
    for (const Ids& winners : {Ids{"a"}, Ids{"a", "b"}, Ids{"a", "b", "c", "d"}, Ids{"stranger"}})
        finish("a", game, winners);
    EXPECT_THAT(coins(), ElementsAre(100, 100, 100, 100));

    finish("a", game, {"a", "c", "stranger"});
    EXPECT_FALSE(score(R"({"a": 9999, "b": -10, "c": 20, "d": -10})"));
    EXPECT_FALSE(score(R"({"a": 20, "b": -10, "c": 20, "d": -10, "stranger": 20})"));
    EXPECT_FALSE(score(R"("nonsense")"));
    EXPECT_TRUE(score(honest));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("not finished"), testing::HasSubstr("not one team's"),
                               testing::HasSubstr("not the game's")));
    EXPECT_THAT(coins(), ElementsAre(120, 90, 120, 90));
    EXPECT_EQ(figure("stranger"), 100);
}

TEST_F(Crediting, KeepsTheResultForLatecomersAndThenLeavesNothingButTheNextAnnouncement) {
    finish("a", game, {"a", "c"});
    app("a").ask(wire::set(nodes::kScoring / game, json(R"({"Points": {"a": 20, "b": -10, "c": 20, "d": -10}})")));
    pass(5 * kMinute);
    EXPECT_NE(rig.connect("d", serverOf(game)).read(nodes::kGames / game / nodes::kCurrentAction / "earnedcoinslist/a"),
              nullptr);

    const std::string next = socialGame({"a"});
    pass(6 * kMinute);
    EXPECT_EQ(gameOf("a"), next);
    EXPECT_THAT(leftovers(), testing::Not(testing::HasSubstr(game)));
}

// A user holds one seat at a time, so only the owner and the operator write beside a game's credit.
TEST(CreditingRaces, LoseNoWriteOfTheOwnerOrOfTheOperator) {
    for (int commits = 0; commits < 6; ++commits) {
        Venue venue;
        const std::string first = venue.socialGame({"a"});
        Caller& admin = venue.rig.admin();
        venue.finish("a", first, {"a", "Computer 3"});
        for (int done = 0; done < commits; ++done) venue.commit();
        const std::vector<Row> rows = venue.rig.core->beginCommit();
        venue.app("a").post(wire::set("Users/a/username", "renamed"));
        const auto gift = admin.post(wire::compareAndSet("Users/a/coins", 100, 1100));
        venue.rig.core->endCommit(venue.rig.core->store(rows));
        venue.pass(3 * kSecond);

        EXPECT_EQ(venue.figure("a"), admin.outcomeOf(gift) == "ok" ? 1120 : 120) << commits;
        EXPECT_EQ(venue.figure("a", "wins"), 1);
        EXPECT_EQ(venue.read("Users/a/username"), "renamed");
    }
}

TEST_F(Crediting, StartsTheWeeklyAndMonthlyBoardsAnewWithoutTouchingAnyUser) {
    const auto board = [&](const std::string& period) {
        const std::int64_t start = integerAt(app("a").read(nodes::kPeriodStarts), period + "_timestamp") * 1'000'000;
        const Value users = app("a").read("Users", {.orderBy = "coins_" + period, .startAt = start, .last = 20});
        Object shown;
        for (const tree::Child& user : tree::children(users))
            shown[user.key] = integerAt(*user.value, "coins_" + period) - start;
        return Value(shown);
    };
    finish("a", game, {"a", "c"});
    flush();
    EXPECT_EQ(board("weekly"), json(R"({"a": 20, "b": 0, "c": 20, "d": 0})"));

    // From Friday, 15 January 2027, into Saturday.
    rig.now += 24 * 60 * kMinute;
    pass(kSecond);
    EXPECT_EQ(board("weekly"), Value(Object{}));
    finish("a", socialGame({"a"}), {"a", "Computer 3"});
    flush();
    EXPECT_EQ(board("weekly"), json(R"({"a": 20})"));
    EXPECT_EQ(board("monthly"), json(R"({"a": 40, "b": 0, "c": 20, "d": 0})"));

    rig.now += 16 * 24 * 60 * kMinute;
    pass(kSecond);
    EXPECT_EQ(board("monthly"), Value(Object{}));
}

TEST(Formulas, MoveTheFiguresOfAnAccount) {
    struct Case {
        std::string_view before;
        Credit credit;
        std::string_view after;
    };
    const std::vector<Case> cases{
        {R"({"id": "a"})", {20, true}, R"({"coins": 120, "wins": 1, "loses": 0, "level": 1, "levelPercent": 60})"},
        {R"({"wins": 1, "loses": 1})", {-10}, R"({"level": 2, "levelPercent": 0, "grade": 0})"},
        {R"({"wins": 19, "grade": 3})", {20, true}, R"({"grade": 4, "level": 5, "levelPercent": 40})"},
        {R"({"wins": 500})", {20, true}, R"({"grade": 11})"},
        {R"({"grade": 8, "coins": "30"})", {-40}, R"({"grade": 8, "coins": 0})"},
        // A leave costs its coins and earns no experience: neither a win nor a loss.
        {R"({"wins": 1, "loses": 1, "coins": 500})",
         {.points = -120, .left = true},
         R"({"coins": 380, "wins": 1, "loses": 1, "level": 1, "levelPercent": 80})"},
        {R"({"wins": 1})", {.points = -40, .won = true, .left = true}, R"({"wins": 1, "loses": 0})"},
        {R"({"coins": 9000000000, "coins_weekly": 7999990, "coins_monthly": 2000500})",
         {20, true},
         R"({"coins": 2000000000, "coins_weekly": 7999999, "coins_monthly": 3000020})"},
        {R"({"coins_weekly": 7000004})", {-10}, R"({"coins_weekly": 7000000})"},
    };
    for (const Case& each : cases) {
        const Object figures = creditedFigures(json(each.before), each.credit, {.week = 7, .month = 3});
        const Value expected = json(each.after);
        for (const auto& figure : expected.as_object())
            EXPECT_EQ(figures.at(figure.key()), figure.value()) << each.before;
    }
}

}  // namespace
}  // namespace qorva::server
