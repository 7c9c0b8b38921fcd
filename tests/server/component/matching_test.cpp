// From a request to an announced game.
#include <cmath>

#include "moves/held_seat.h"
#include "server/component/venue.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using testing::ElementsAre;
using testing::IsEmpty;
using tree::child;
using tree::Object;
using tree::Value;

using Matching = ComponentTest;

// Three sets of terms are mixed on purpose: "a" asks first, the four with 9000 shots come next,
// and "b", "c" and "d" last. Tables must form by terms and not by order of arrival, while
// "silver", alone with its grade, stays in a room.
TEST_F(Matching, SeatsStrangersOfOneStakeAndLengthTogetherAndSpreadsTheirGames) {
    arrive({"a", "b", "c", "d", "e", "f", "g", "h", "silver"});
    set("Users/silver/grade", 4);
    set("Users/b/isVip", true);
    ask("silver", {{"selectedGrade", 1}});
    // The request claims a rank, a grade and a name that are not the user's. The check of seat 0
    // below expects the values of the user's own record instead.
    ask("a", {{"isVip", true}, {"playerGrade", 11}, {"playerName", "forged"}});
    for (const char* uid : {"e", "f", "g", "h"}) ask(uid, {{"selectedShots", 9000}});
    for (const char* uid : {"b", "c", "d"}) ask(uid);
    flush();

    EXPECT_THAT(tables(), ElementsAre(Ids{"a", "b", "c", "d"}, Ids{"e", "f", "g", "h"}));
    // Two games made in the same flush must not land on the same server.
    EXPECT_NE(serverOf(gameOf("a")), serverOf(gameOf("e")));
    const Value game = record(gameOf("d"));
    EXPECT_EQ(tree::at(game, "players/0"), json(R"({"playerId": "a", "playerName": "name of a", "playerPhoto": "7",
        "playerGrade": 0, "isVip": false, "isComputer": false, "selectedGrade": 0, "selectedShots": 1})"));
    // Here the mark does count, since it was set in the user's record and not in a request.
    EXPECT_EQ(tree::at(game, "players/1/isVip"), true);
    EXPECT_EQ(child(record(gameOf("e")), "selectedShots"), 9000);
    // Read through the user's own app, which shows as well that a member may see the room they
    // wait in.
    EXPECT_EQ(textAt(app("silver").read(nodes::kSocialRooms / roomOf("silver") / "players/0"), "playerId"), "silver");
}

TEST_F(Matching, FillsARoomOnceHoweverManyOfItsMembersAsk) {
    arrive({"a", "b", "outsider"});
    ask("a");
    ask("b");
    flush();
    const Object fill{{"fillRoomId", roomOf("a")}};
    // Somebody who does not sit in the room names it. Even after the 30 seconds this must not
    // start a game there.
    ask("outsider", fill);
    pass(30 * kSecond);
    EXPECT_THAT(tables(), IsEmpty());

    // Two members ask within one flush and one of them again after it, so both a simultaneous and
    // a late duplicate are tried. One table must come of it.
    ask("a", fill);
    ask("b", fill);
    flush();
    ask("b", fill);
    flush();
    EXPECT_THAT(tables(), ElementsAre(Ids{"a", "b"}));
    // Computers are named by the seat they take: two people hold the first two, which leaves
    // "Computer 3" and "Computer 4".
    EXPECT_THAT(seatsOf(gameOf("b")), ElementsAre("a", "b", "Computer 3", "Computer 4"));
    EXPECT_EQ(read(nodes::kWaitingPlayers), nullptr);
}

TEST_F(Matching, AnnouncesAGameOnlyOnceItsRecordIsDurable) {
    arrive({"a", "b", "c", "d"});
    for (const char* uid : {"a", "b", "c", "d"}) ask(uid);
    bool stored = false;
    bool announced = false;
    // Commits are made by hand here, so that the rows of each can be looked at before they are
    // stored.
    while (rig.core->hasWork()) {
        const std::vector<Row> rows = rig.core->beginCommit();
        const auto holds = [&](std::string_view part) {
            return std::ranges::any_of(rows, [&](const Row& row) { return row.path.starts_with(part); });
        };
        // This line must stay before the next one. It takes the value of stored from earlier
        // commits, so an announcement in the same commit as the game's record counts as too early.
        if (holds("QorvaGame/GamesPending/")) announced = stored;
        stored = stored || holds("QorvaGame/Games/");
        rig.core->endCommit(rig.core->store(rows));
    }
    EXPECT_TRUE(announced);
}

TEST_F(Matching, DropsWhatItMustNotServeWithALogLineAndCarriesOn) {
    struct Case {
        Object request;
        std::string figure;
        Value value;
        std::string reason;
    };
    // Each case sets one figure of a new user, sends the request and expects the given words in
    // the log. A grade of 3 is too low for selectedGrade 1, whatever playerGrade claims, while
    // "silver" above gets in with 4. For selectedGrade 3 the user has grade 99, so that their
    // grade cannot be the reason and the value itself must be refused.
    const std::vector<Case> cases{
        {{{"selectedGrade", 1}, {"playerGrade", 11}}, "grade", 3, "above the user's grade"},
        {{}, "blocked", false, "blocked"},
        {{}, "", nullptr, "no record"},
        {{{"selectedGrade", 3}}, "grade", 99, "malformed"},
        {{{"selectedGrade", -1}}, "grade", 0, "malformed"},
        {{{"selectedGrade", "gold"}}, "grade", 0, "malformed"},
        {{{"selectedShots", 2}}, "grade", 0, "malformed"},
        {{{"selectedShots", Object{{"a", 1}}}}, "grade", 0, "malformed"},
        // Computers only for the social room one sits in, named by the server's id for it.
        {{{"fillRoomId", "../a/b"}}, "grade", 0, "names its social room by the room's id"},
        {{{"fillRoomId", 12345678901234567890.0}}, "grade", 0, "names its social room by the room's id"},
        {{{"fillRoomId", Object{{"a", 1}}}}, "grade", 0, "names its social room by the room's id"},
        {{{"fillRoomId", true}}, "grade", 0, "names its social room by the room's id"},
        {{{"fillRoomId", "AAAAAAAAAAAAAAAAAAAA"}}, "grade", 0, "only for a room that one sits in"},
    };
    for (const Case& each : cases) {
        // The case's index makes the name, so no user carries anything over from an earlier case.
        // The subtraction works because each is a reference into the vector; a copy would have
        // another address.
        const std::string uid = "user" + std::to_string(&each - cases.data());
        arrive({uid});
        set(nodes::kUsers / uid / each.figure, each.value);
        // Capturing starts before the request is sent, as the line is logged while it is handled.
        testing::internal::CaptureStderr();
        ask(uid, each.request);
        flush();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(each.reason)) << uid;
        // Dropping means that the request is gone from the list as well, not just that no room
        // came of it.
        EXPECT_EQ(leftovers(), "") << uid;
    }

    arrive({"a"});
    set(nodes::kMaintenance, true);
    // During maintenance the request is dropped, not kept for later. The same user is served
    // further down once maintenance is over.
    ask("a");
    flush();
    EXPECT_EQ(leftovers(), "");
    set(nodes::kMaintenance, false);
    // Fractions that do not come back from JSON to the last bit must not keep a request in the list for ever.
    boost::json::array fractions;
    // The exponents run from -99 to 99, which gives both tiny and huge values, and the division by
    // 3 makes for long fractions.
    for (int each = 1; each < 200; ++each) fractions.push_back(std::pow(1.37, each - 100) / 3);
    ask("a", {{"extra", fractions}});
    flush();
    EXPECT_NE(roomOf("a"), "");
}

TEST_F(Matching, KeepsAUserInOneRoomAtMost) {
    arrive({"a", "b"});
    // Four requests of one user must not add up to a full table.
    for (int again = 0; again < 4; ++again) ask("a");
    ask("b");
    // Other terms move the user: "a" leaves the room shared with "b", who is then alone in it.
    ask("a", {{"selectedShots", 5}});
    flush();
    EXPECT_THAT(tables(), IsEmpty());
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / roomOf("b"))), ElementsAre("b"));

    // Entering a private room gives up the social one, and entering the second gives up the first.
    // So "code1", left empty, disappears and "code2" stays.
    enterPrivate("a", "code1");
    enterPrivate("a", "code2");
    pass(5 * kSecond);
    EXPECT_EQ(roomOf("a"), "");
    EXPECT_EQ(read(nodes::kPrivateRooms / "code1"), nullptr);
    EXPECT_NE(read(nodes::kPrivateRooms / "code2"), nullptr);
    // The other way round, asking for a social game takes the user out of the private room. "b"
    // has waited longer and so comes first in the list below.
    ask("a");
    flush();
    EXPECT_EQ(read(nodes::kPrivateRooms), nullptr);
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / roomOf("a"))), ElementsAre("b", "a"));
}

// A user bound to a game that is not over is told where it is, for any request of a game, and may ask again once a
// leave is counted there or the game is settled.
TEST_F(Matching, TellsASeatedUserWhereTheirGameIsInsteadOfSeatingThemAgain) {
    const std::string game = socialGame({"a", "b"});
    // The text that the server is expected to refuse with. Further down heldSeatOf() reads game
    // and server back out of it, as both sides must agree on its form.
    const std::string refusal = moves::refusalOf({game, serverOf(game)});
    const auto request = [&](const std::string& uid, Object fields) {
        // insert() leaves keys that are already there alone, so a request below can bring a
        // made-up playerId of its own.
        fields.insert({{"playerId", uid}, {"selectedGrade", 0}, {"selectedShots", 1}});
        return wire::set(nodes::kWaitingPlayers / ("again" + uid + std::to_string(fields.size())), std::move(fields));
    };
    enterPrivate("a", "code");
    // A plain request, and one to start a private game under another playerId. Both are refused,
    // so it is the signed-in user that counts and not the name in the request.
    const std::pair<std::string, Object> asks[] = {
        {"a", {}},
        {"a", {{"playerId", "made up"}, {"roomId", "code"}, {"players", json(R"([{"playerId": "a"},
                   {"playerId": "Computer 2", "isComputer": true}, {"playerId": "Computer 3", "isComputer": true},
                   {"playerId": "Computer 4", "isComputer": true}])")}}},
    };
    for (const auto& [uid, fields] : asks) {
        const Value answer = app(uid).ask(request(uid, fields));
        EXPECT_EQ(child(answer, "error"), "permission-denied") << uid << fields;
        EXPECT_EQ(child(answer, "message"), Value(refusal.c_str())) << uid << fields;
        EXPECT_EQ(moves::heldSeatOf(tree::asText(child(answer, "message")).value_or("")),
                  (moves::HeldSeat{game, serverOf(game)}));
    }
    EXPECT_EQ(read(nodes::kWaitingPlayers), nullptr);
    // Asking computers into one's room is not asking for another game: an app does so after its room's wait, and may
    // do so as the room's game is announced. It lands, and the matchmaker seats nobody twice.
    EXPECT_EQ(app("b").outcome(request("b", {{"fillRoomId", "RoomRoomRoomRoomRoom"}})), "ok");
    flush();
    pass(kSecond);
    EXPECT_EQ(read(nodes::kWaitingPlayers), nullptr);
    EXPECT_EQ(gameOf("b"), game);

    leave("a", game);
    flush();
    pass(kSecond);
    // As an app does before it asks.
    app("a").ask(wire::set(nodes::kGamesPending / "a", nullptr));
    EXPECT_EQ(app("a").outcome(request("a", {})), "ok");
    // The leave frees the one who left. "b" still sits in the same game and is refused as before.
    EXPECT_EQ(app("b").outcome(request("b", {})), "permission-denied");
    flush();
    EXPECT_NE(roomOf("a"), "");
    EXPECT_EQ(gameOf("b"), game);
}

// Covers a seat whose user's link died, one whose user was deleted, a request still in the list
// when its user went, and a private room whose host went. The host's room outlasts the first
// minute but not the six that follow.
TEST_F(Matching, DropsTheSeatsAndRequestsOfThoseWhoHaveGone) {
    arrive({"stays", "killed", "deleted", "hasty", "host"});
    enterPrivate("host", "code");
    for (const char* uid : {"stays", "killed", "deleted"}) ask(uid);
    flush();
    // Not flushed before the user vanishes, so here it is a request that has to be dropped and not
    // a seat.
    ask("hasty");
    for (const char* uid : {"killed", "hasty", "host"}) vanish(uid);
    set("Users/deleted", nullptr);
    pass(kMinute);
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / roomOf("stays"))), ElementsAre("stays"));
    EXPECT_NE(read(nodes::kPrivateRooms / "code"), nullptr) << "a host may be passing the code on in another app";

    // An app leaves by setting its room to null, which is granted here because the user is the
    // last one in it.
    EXPECT_EQ(app("stays").outcome(wire::set(nodes::kSocialRooms / roomOf("stays"), nullptr)), "ok");
    pass(6 * kMinute);
    EXPECT_EQ(leftovers(), "");
}

// Both users go before their requests are served and are back five seconds later. "a" gets a room
// from the old request without asking again. "b" has entered a private room meanwhile, so the old
// request must go without effect.
TEST_F(Matching, ServesTheRequestOfAUserWhoComesBackUnlessTheyHaveChosenOtherwise) {
    arrive({"a", "b"});
    for (const char* uid : {"a", "b"}) {
        ask(uid);
        vanish(uid);
    }
    pass(5 * kSecond);
    arrive({"a", "b"});
    enterPrivate("b", "code");
    pass(kSecond);
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / roomOf("a"))), ElementsAre("a"));
    EXPECT_EQ(read(nodes::kWaitingPlayers), nullptr);
}

// A room that closes reads each member's facts as it seats them, not those of when they joined: whoever holds a seat in
// a game since, or is banned or blocked since, is taken out of it and of every other room, and the room closes only if
// it still may.
TEST_F(Matching, ARoomClosesOnWhatIsTrueOfEachMemberThen) {
    // This game gives "seated" a real, running game to be bound to below.
    const std::string running = socialGame({"elsewhere"});
    arrive({"a", "seated", "banned", "d", "e", "blocked", "g"});
    for (const char* uid : {"a", "seated", "banned"}) ask(uid);
    flush();
    const std::string room = roomOf("a");
    ASSERT_THAT(peopleOf(read(nodes::kSocialRooms / room)), ElementsAre("a", "seated", "banned"));
    // Since they joined: one holds a seat in the running game, one is banned for leaving.
    set(nodes::kRunningGames / running / "seats/seated", true);
    set(nodes::kUsers / "banned/exits", Object{{"count", 3}, {"banMinutes", 3}, {"banEnds", rig.now + 180'000}});

    // Computers come only after the room's wait, and then only for the one who may sit.
    ask("a", {{"fillRoomId", room}});
    pass(20 * kSecond);
    EXPECT_EQ(gameOf("a"), "");
    // Until the room closes nobody is taken out of it, not even those who may no longer sit.
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / room)), ElementsAre("a", "seated", "banned"));
    // 20 and 10 seconds make up the 30 that a room waits before computers may come in.
    pass(10 * kSecond);
    ASSERT_NE(gameOf("a"), "");
    EXPECT_THAT(seatsOf(gameOf("a")), ElementsAre("a", "Computer 2", "Computer 3", "Computer 4"));
    for (const char* uid : {"seated", "banned"}) {
        EXPECT_EQ(roomOf(uid), "") << uid;
        EXPECT_NE(gameOf(uid), gameOf("a")) << uid;
    }

    // A fourth who joins closes no room in which one of the three may no longer sit.
    for (const char* uid : {"d", "e", "blocked"}) ask(uid);
    flush();
    set(nodes::kUsers / "blocked/blocked", true);
    // "g" would be the fourth, but the check at closing takes "blocked" out. That leaves three, so
    // the room stays open and goes on waiting.
    ask("g");
    flush();
    EXPECT_THAT(tables(), testing::UnorderedElementsAre(Ids{"elsewhere"}, Ids{"a"}));
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / roomOf("g"))), ElementsAre("d", "e", "g"));
    EXPECT_EQ(roomOf("blocked"), "");
}

// A request for computers is for one's own room: not for a stranger's of the same terms, after leaving one's own.
TEST_F(Matching, ComputersComeOnlyIntoTheRequestersOwnRoom) {
    arrive({"stranger", "quitter"});
    ask("stranger");
    ask("quitter", {{"selectedShots", 5}});
    flush();
    const std::string theirs = roomOf("stranger");
    const std::string own = roomOf("quitter");
    EXPECT_EQ(app("quitter").outcome(wire::set(nodes::kSocialRooms / own, nullptr)), "ok");
    // Lets the wait run out first, so that it cannot be what holds the computers back.
    pass(30 * kSecond);
    // Both rooms are tried: the stranger's, whose terms the request matches, and the requester's
    // own, which they have left.
    for (const std::string& named : {theirs, own}) {
        testing::internal::CaptureStderr();
        ask("quitter", {{"fillRoomId", named}, {"selectedShots", 1}});
        pass(kSecond);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("only for a room that one sits in"));
    }
    EXPECT_THAT(tables(), IsEmpty());
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / theirs)), ElementsAre("stranger"));
}

// Unlike somebody who leaves by their own write, a user whose link died keeps the claim to
// computers. The room is gone after 25 seconds, yet naming it still brings a game at once.
TEST_F(Matching, StillGivesAGameToAPlayerWhoLostTheSeatToADeadLink) {
    arrive({"a"});
    ask("a");
    flush();
    const std::string room = roomOf("a");
    vanish("a");
    pass(25 * kSecond);
    ASSERT_EQ(leftovers(), "");
    arrive({"a"});
    ask("a", {{"fillRoomId", room}});
    flush();
    EXPECT_THAT(tables(), ElementsAre(Ids{"a"}));
}

// Moves the leave through the stages of serving the request of "a", from before the first commit
// to after the third, with a new venue for each.
TEST_F(Matching, NeitherSeatsNorWritesBackSomebodyWhoLeavesAtAnyMoment) {
    for (int commits = 0; commits < 4; ++commits) {
        Venue venue;
        venue.arrive({"leaver", "a"});
        venue.ask("leaver");
        venue.flush();
        const std::string room = venue.roomOf("leaver");
        const Value seen = venue.read(nodes::kSocialRooms / room);
        venue.ask("a");
        // The leave is applied, but the component has not heard of it when it decides.
        for (int done = 0; done < commits; ++done) venue.commit();
        // The leave is posted between taking the rows and storing them, so these rows were decided
        // without knowledge of it.
        const std::vector<Row> rows = venue.rig.core->beginCommit();
        // Succeeds if the room is still as the leaver saw it. Once "a" has joined, the comparison
        // fails and the leaver stays.
        const auto leave = venue.app("leaver").post(wire::compareAndSet(nodes::kSocialRooms / room, seen, nullptr));
        venue.rig.core->endCommit(venue.rig.core->store(rows));
        venue.pass(2 * kSecond);

        // Both outcomes are right, depending on which came first. What must not happen is a leave
        // that was granted and a leaver who is still in the room.
        const Ids expected = venue.app("leaver").outcomeOf(leave) == "ok" ? Ids{"a"} : Ids{"leaver", "a"};
        EXPECT_EQ(peopleOf(venue.read(nodes::kSocialRooms / venue.roomOf("a"))), expected) << commits;
    }
}

TEST_F(Matching, StartsAPrivateGameOnceAndInTheOrderGiven) {
    arrive({"host", "friend"});
    enterPrivate("host", "code");
    enterPrivate("friend", "code");
    // The empty places are part of the order: they become "Computer 1" and "Computer 3" around the
    // two people, and the second, identical request must not make another game.
    for (int twice = 0; twice < 2; ++twice) askToStart("host", "code", {"", "friend", "", "host"});
    flush();
    EXPECT_THAT(tables(), ElementsAre(Ids{"friend", "host"}));
    EXPECT_THAT(seatsOf(gameOf("friend")), ElementsAre("Computer 1", "friend", "Computer 3", "host"));
    EXPECT_EQ(textAt(record(gameOf("host")), "type"), "Private");
    EXPECT_EQ(child(record(gameOf("host")), "selectedShots"), 5);
    EXPECT_EQ(read(nodes::kPrivateRooms), nullptr);
}

// The order given is a wish, checked against the room as the game starts. "leaver" has gone and
// "blocked" may not play, so both lose their places. "latecomer" is in the room but not in the
// order and gets the first free place, and computers fill the other two.
TEST_F(Matching, SeatsInAPrivateGameWhoIsInTheRoomAndMayPlay) {
    arrive({"host", "blocked", "leaver", "latecomer"});
    for (const char* uid : {"host", "blocked", "leaver", "latecomer"}) enterPrivate(uid, "code");
    set("Users/blocked/blocked", true);
    askToStart("host", "code", {"leaver", "host", "blocked", ""});
    // Posted after the request to start and before the flush, so the order already names somebody
    // who is no longer there.
    app("leaver").post(wire::set(nodes::kPrivateRooms / "code/player3", nullptr));
    flush();
    EXPECT_THAT(seatsOf(gameOf("host")), ElementsAre("latecomer", "host", "Computer 3", "Computer 4"));
    // The two strings joined are empty just when neither user has a game.
    EXPECT_EQ(gameOf("leaver") + gameOf("blocked"), "");
}

TEST_F(Matching, KeepsItsOwnMeansFromTheApps) {
    arrive({"a"});
    // A change with a condition attached, a listen without the initial value, the "watched"
    // operation and reads of two of the server's own lists: each is refused when it comes from an
    // app.
    Object guess = wire::update("Users/a", {{"photo", "2"}});
    guess["expect"] = Object{{"coins", 100}};
    Object everyChange = wire::listen("Users");
    everyChange["initial"] = false;
    for (const Object& request : {guess, everyChange, Object{{"op", "watched"}, {"path", "Users/a"}},
                                  wire::get(nodes::kRunningGames), wire::get(nodes::kUserNames / "a")}) {
        EXPECT_EQ(app("a").outcome(request), "permission-denied") << request;
    }
}

}  // namespace
}  // namespace qorva::server
