// The search store, and the games and rooms of the older room flow.
#include "server/component/venue.h"

#include "rules/deal.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using tree::Object;
using tree::Value;

using OlderFlow = ComponentTest;

// A key is the name with "/", "." and "~" each turned into "_"; when that key is taken, "~" and
// the user's id are put behind it. So "x/y.z" is "x_y_z" for a and "x_y_z~b" for b. As a "~"
// inside a name is replaced too, c's name, spelt just like b's key, becomes "x_y_z_b" and cannot
// take over b's entry.
TEST_F(OlderFlow, ListsEveryNamedUserOnceUnderASafeKey) {
    arrive({"a", "b", "c"});
    const auto write = [&](const std::string& uid, const char* key, Value value) {
        app(uid).post(wire::set(nodes::kUsers / uid / key, std::move(value)));
    };
    write("a", "email", "a@example.com");
    write("a", "username", "x/y.z");
    write("b", "username", "x/y.z");
    write("c", "username", "x_y_z~b");
    pass(2 * kSecond);
    // The entry carries a copy of the photo, so a change of the photo alone has to reach it, under
    // the same key.
    write("b", "photo", "3");
    pass(kSecond);
    EXPECT_EQ(read(nodes::kUsersByName), json(R"({
        "x_y_z": {"id": "a", "photo": "7", "username": "x/y.z"},
        "x_y_z~b": {"id": "b", "photo": "3", "username": "x/y.z"},
        "x_y_z_b": {"id": "c", "photo": "7", "username": "x_y_z~b"}})"));

    // A kill right after a change of name is made up for at the app's next start.
    write("a", "username", "سلمى");
    // Only a commit comes between the write and the restart, with no tick or flush: the new name
    // is stored, and that is all.
    commit();
    restart();
    // This write touches neither name nor photo. It stands for the app's start, and has to be
    // enough to bring a's entry up to date.
    write("a", "lastOpen", 1);
    write("b", "username", nullptr);
    set("Users/c", nullptr);
    // Three entries have to go: a's under its former key "x_y_z", b's with the username, and c's
    // with the whole user record.
    EXPECT_EQ(read(nodes::kUsersByName), json(R"({"سلمى": {"id": "a", "photo": "7", "username": "سلمى"}})"));
}

// This rig has no Component, which only Venue adds, so each outcome here is the answer to the
// write itself.
TEST(OlderRooms, TakeNoBlockedUser) {
    Rig rig;
    rig.admin().ask(wire::set("Users/bob/blocked", true));
    const auto room = [](const std::string& uid) {
        return wire::set(
            nodes::kOlderRooms / uid,
            Object{
                {"id", uid}, {"players", Object{{"player1", uid}}}, {"selectedShots", 5}, {"full_grade", "False_0"}});
    };
    // Kept as one request and sent twice below, before and after the block is lifted, so that the
    // block is the only difference between "permission-denied" and "ok".
    const auto join = wire::set(nodes::kOlderRooms / "ann/players/player2", "bob");
    EXPECT_EQ(rig.connect("ann").outcome(room("ann")), "ok");
    EXPECT_EQ(rig.connect("bob").outcome(room("bob")), "permission-denied");
    EXPECT_EQ(rig.connect("bob").outcome(join), "permission-denied");
    rig.admin().ask(wire::set("Users/bob/blocked", nullptr));
    EXPECT_EQ(rig.connect("bob").outcome(join), "ok");
}

// Four members of room "r" who have all accepted: the room's game may be created.
Object fullRoom() {
    // The keys are relative to "QorvaGame", where the tests write them with an update. The
    // acceptances are the text "true", not booleans. There is no "full_grade" here; the test that
    // depends on it adds it.
    return json(R"({"rooms": {"r": {"id": "r", "selectedShots": 5,
                                    "players": {"player1": "a", "player2": "b", "player3": "c", "player4": "d"},
                                    "accepted": {"a": "true", "b": "true", "c": "true", "d": "true"}}}})")
        .as_object();
}

// What an honest creating device writes: the game, and its members in the room's order.
Value createdGame() {
    // Seat 0 is the room's player1, seat 1 its player2, and so on. A seat holds its playerId and
    // nothing more; a test that wants more adds it with setAt().
    return json(R"({"id": "r", "server": "default", "type": "Private", "selectedGrade": 0, "selectedShots": 5,
                    "players": [{"playerId": "a"}, {"playerId": "b"}, {"playerId": "c"}, {"playerId": "d"}]})");
}

// A hand is an object with the card's name as both key and value, such as "s10": "s10". A whole
// suit in one hand is easy to tell from what the server deals.
Value thirteenSpades() {
    Object hand;
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"}) {
        hand[std::string("s") + rank] = std::string("s") + rank;
    }
    return hand;
}

TEST(OlderRooms, TheCreatorNamesOnlyTheMembersAndNothingOfTheGameChangesBeforeTheServersDeal) {
    // Adds a single part to a game that is otherwise accepted, as the write of the plain
    // createdGame() further down shows. A refusal is therefore due to that part alone.
    const auto forged = [](const char* path, Value part) {
        Value game = createdGame();
        tree::setAt(game, path, std::move(part));
        return game;
    };
    // Some of these would do no harm by their value, such as isComputer false for a person. They
    // are refused all the same, since the creator may not write the field at all.
    const std::pair<const char*, Value> forgeries[] = {
        {"actions/current action/handcards/a", thirteenSpades()},
        {"actions/current action/turn", "a"},
        {"actions/current action/lastroundstartplayer", "a"},
        {"actions/current action/gamestatus", "init"},
        {"players/1/exitsToday", json(R"({"day": 20833, "count": 2})")},
        {"players/1/playerGrade", 11},
        {"players/2/isVip", true},
        {"players/3/isComputer", false},
        {"players/0/playerName", "d"},
        {"playersnames", json(R"({"b": "a"})")},
        {"petcoins", 9999},
        {"earnedcoins", 9999},
        {"exitedPlayers", json(R"({"b": 3})")},
    };
    for (const auto& [path, part] : forgeries) {
        // Each forgery gets a rig of its own, so that no earlier attempt can be the reason for a
        // refusal.
        Rig rig;
        rig.admin().ask(wire::update("QorvaGame", fullRoom()));
        EXPECT_EQ(rig.connect("a").outcome(wire::set(nodes::kGames / "r", forged(path, part))), "permission-denied")
            << path;
        // The whole write has to fail: a game stored without its forged part would also be wrong.
        EXPECT_EQ(rig.admin().ask(wire::get(nodes::kGames / "r")).at("value"), nullptr) << path;
    }

    Rig rig;
    rig.admin().ask(wire::update("QorvaGame", fullRoom()));
    ASSERT_EQ(rig.connect("a").outcome(wire::set(nodes::kGames / "r", createdGame())), "ok");
    // No move, leave, presence or message lands before the server has dealt; the record stays as it was written.
    const Object early[] = {
        wire::set(nodes::kGames / "r" / nodes::kCurrentAction,
                  json(R"({"type": "startgame", "player": "b", "turn": "b", "gamestarted": "true"})")),
        wire::set(nodes::kGames / "r" / nodes::kCurrentAction / "handcards/b", thirteenSpades()),
        wire::set(nodes::kGames / "r/exitedPlayers/b", 1),
        wire::set(nodes::kGames / "r/onlinestatus/players/b", true),
        wire::set(nodes::kGames / "r/Messages/m", json(R"({"senderid": "b", "text": "hi"})")),
        wire::set(nodes::kGames / "r/players/1", json(R"({"playerId": "b", "exitsToday": {"day": 1, "count": 2}})")),
    };
    // b is a member of the game, so it is the missing deal, not a stranger's hand, that these
    // refusals are about.
    for (const Object& request : early) EXPECT_EQ(rig.connect("b").outcome(request), "permission-denied") << request;
    // The expected value is normalised because createdGame() spells the players as an array, while
    // the other side has been through the store.
    EXPECT_EQ(tree::child(rig.admin().ask(wire::get(nodes::kGames / "r")).at("value"), "players"),
              tree::child(tree::normalised(createdGame()), "players"));
}

// The creator's word counts for neither: the game is a private room's only when strangers cannot find its room, and
// its number of hands is one that the game offers.
TEST(OlderRooms, TheRoomDecidesTheGamesTypeAndItsLengthIsOneOnOffer) {
    // The length has to be a number on offer: the text "5" is refused although the number 5 is
    // accepted elsewhere, and so is a room that names no length.
    for (const Value& shots : {Value(2), Value(0), Value(-1), Value("5"), Value(nullptr)}) {
        Rig rig;
        Object room{{"id", "ann"}, {"players", Object{{"player1", "ann"}}}};
        if (!shots.is_null()) room["selectedShots"] = shots;
        EXPECT_EQ(rig.connect("ann").outcome(wire::set(nodes::kOlderRooms / "ann", room)), "permission-denied")
            << shots;
    }

    struct Case {
        const char* tag;  // the room's "full_grade"
        const char* written;
        const char* lands;
    };
    // Only "True_privateroom" makes the game private; "True_0" and "True_3" make it social. The
    // last two cases write the right type already and have to keep it.
    for (const Case& each : {Case{"True_0", "Private", "Social"}, Case{"True_privateroom", "Social", "Private"},
                             Case{"True_privateroom", "Private", "Private"}, Case{"True_3", "Social", "Social"}}) {
        Rig rig;
        rig.admin().ask(wire::update("QorvaGame", fullRoom()));
        rig.admin().ask(wire::set(nodes::kOlderRooms / "r/full_grade", each.tag));
        Value game = createdGame();
        tree::setAt(game, "type", each.written);
        // A wrong type does not refuse the game. The write is answered with "ok", and the type is
        // put right as it lands: "Private" in a room tagged "True_0" is stored as "Social".
        ASSERT_EQ(rig.connect("a").outcome(wire::set(nodes::kGames / "r", game)), "ok") << each.tag;
        EXPECT_EQ(rig.admin().ask(wire::get(nodes::kGames / "r/type")).at("value"), Value(each.lands)) << each.tag;
    }

    // A room from before, whose length no game offers, gets no game.
    Rig rig;
    // The operator sets the length 2, which a player's own write could not. The game then names
    // the same length as its room, so the refusal is not for a mismatch between the two.
    rig.admin().ask(wire::update("QorvaGame", fullRoom()));
    rig.admin().ask(wire::set(nodes::kOlderRooms / "r/selectedShots", 2));
    Value game = createdGame();
    tree::setAt(game, "selectedShots", 2);
    EXPECT_EQ(rig.connect("a").outcome(wire::set(nodes::kGames / "r", game)), "permission-denied");
}

// A complete record, deal included, from the server's own createGameRecord(). The generator is
// default-seeded, so the same members get the same record every time. earningPoints is taken out,
// so that a test finds it only if the server has put it in. members needs at least four ids, as it
// is indexed by seat.
Object olderGame(const std::string& id, const Ids& members = {"a", "b", "c", "d"}) {
    NewGame game{.id = id, .server = "default", .isPrivate = true, .selectedGrade = 2, .selectedShots = 5};
    for (const rules::Seat seat : rules::kSeats) game.seats[seat] = {members[seat]};
    std::mt19937 random;
    Value record = createGameRecord(game, random);
    tree::setAt(record, nodes::kCurrentAction / "earningPoints", nullptr);
    return record.as_object();
}

// Each key is a path, so one update writes to four places at once. Three of them hold the id in
// their path, but "RoomPending/b/room/roomid" is the same for every room: a later room overwrites
// it.
Object olderRoom(const std::string& id) {
    return {{"rooms/" + id, json(R"({"players": {"player1": "a", "player2": "b"}})")},
            {"MyRooms/a/" + id + "/roomid", id},
            {"RoomPending/b/room/roomid", id},
            {"Notifications/b/about " + id + "/gameid", id}};
}

TEST_F(OlderFlow, GivesADevicesGameItsPointsCreditsItAndClearsItAway) {
    arrive({"a", "b", "c", "d", "e", "f", "g", "h"});
    rig.admin().ask(wire::update("QorvaGame", olderRoom("r1")));
    set(nodes::kGames / "r1", olderGame("r1"));
    // The second is created just before a kill.
    rig.admin().post(wire::set(nodes::kGames / "r2", olderGame("r2", {"e", "f", "g", "h"})));
    // r2 was only posted and no flush follows. It is stored by this commit, so the server first
    // deals with it after the restart.
    commit();
    restart();

    EXPECT_EQ(tree::at(record("r1"), nodes::kCurrentAction / "earningPoints"),
              json(R"({"a": 30, "b": 30, "c": 30, "d": 30, "loseFactor": 0.5})"));
    EXPECT_EQ(tree::at(record("r2"), nodes::kCurrentAction / "earningPoints"),
              json(R"({"e": 30, "f": 30, "g": 30, "h": 30, "loseFactor": 0.5})"));
    // finish() writes 5000 for each winner, but the coins below follow earningPoints: a winner
    // goes from 100 to 130, and a loser pays 30 * 0.5 = 15 and ends with 85.
    finish("a", "r1", {"a", "c"});
    finish("e", "r2", {"e", "g"});
    pass(11 * kMinute);
    EXPECT_EQ(figure("a"), 130);
    EXPECT_EQ(figure("b"), 85);
    EXPECT_EQ(figure("h"), 85);
    // The rooms, pointers and notifications of olderRoom("r1") have to be gone along with both
    // games.
    EXPECT_EQ(leftovers(), "");
}

// b and f both sit in seat 1 and are the only ones with a grade and isVip, so a single check by
// seat serves both games in the loop below.
TEST_F(OlderFlow, SeatsADevicesGameFromTheUserRecordsAndDealsIt) {
    arrive({"a", "b", "c", "d", "e", "f", "g", "h"});
    set(nodes::kUsers / "b/grade", 3);
    set(nodes::kUsers / "b/isVip", true);
    set(nodes::kUsers / "f/grade", 3);
    set(nodes::kUsers / "f/isVip", true);
    rig.admin().ask(wire::update("QorvaGame", fullRoom()));
    ASSERT_EQ(app("a").outcome(wire::set(nodes::kGames / "r", createdGame())), "ok");
    // A game of another room that holds a deal and seats of its creator's own making, such as a stored one from an
    // older version: the server's replace them.
    Value forged = olderGame("forged", {"e", "f", "g", "h"});
    // Each forged part differs from what the server would write: a hand of one suit, a turn, a
    // count of exits, and e's name on h's seat.
    tree::setAt(forged, nodes::kCurrentAction / "handcards/e", thirteenSpades());
    tree::setAt(forged, nodes::kCurrentAction / "turn", "e");
    tree::setAt(forged, "players/1/exitsToday", Object{{"day", 1}, {"count", 2}});
    tree::setAt(forged, "players/3/playerName", "e");
    set(nodes::kGames / "forged", forged);
    pass(kSecond);

    for (const char* id : {"r", "forged"}) {
        const Value game = record(id);
        const Value& action = tree::at(game, nodes::kCurrentAction);
        // The members are consecutive letters, so first + seat gives the id: seat 2 is "c" in r
        // and "g" in forged.
        const char first = id == std::string("r") ? 'a' : 'e';
        rules::Hands hands;
        rules::CardSet all;
        for (const rules::Seat seat : rules::kSeats) {
            const std::string uid(1, static_cast<char>(first + seat));
            const GameSeat stored = readSeatRecord(tree::child(tree::child(game, "players"), std::to_string(seat)));
            EXPECT_EQ(stored.playerId, uid) << id;
            EXPECT_EQ(stored.playerName, "name of " + uid) << id;
            EXPECT_EQ(stored.playerGrade, seat == 1 ? 3 : 0) << id;
            EXPECT_EQ(stored.isVip, seat == 1) << id;
            EXPECT_TRUE(
                tree::child(tree::child(tree::child(game, "players"), std::to_string(seat)), "exitsToday").is_null())
                << id;
            for (const tree::Child& card : tree::children(tree::at(action, "handcards/" + uid))) {
                hands[seat].add(rules::parseCard(card.key).value());
            }
            EXPECT_EQ(hands[seat].size(), 13) << id;
            // Four hands of 13 whose union still has 52 cards share no card, so this is one full
            // deck.
            all = all | hands[seat];
        }
        EXPECT_EQ(all.size(), 52) << id;
        EXPECT_EQ(rules::findDealFault(hands), rules::DealFault::None) << id;
        EXPECT_NE(tree::at(action, "handcards/" + std::string(1, first)), thirteenSpades()) << id;
        // The first turn belongs to whoever starts the round. The forged turn "e" was written
        // alone, so it has to give way to a matching pair.
        EXPECT_EQ(tree::child(action, "turn"), tree::child(action, "lastroundstartplayer")) << id;
    }
    EXPECT_EQ(tree::at(record("r"), nodes::kCurrentAction / "earningPoints"),
              json(R"({"a": 30, "b": 30, "c": 30, "d": 30, "loseFactor": 0.5})"));
    EXPECT_EQ(tree::child(record("forged"), "playersnames"),
              json(R"({"e": "name of e", "f": "name of f", "g": "name of g", "h": "name of h"})"));

    // A first leave counts what the server counts from the user's record, whatever the game's creator had written;
    // in a private room's game it costs what it costs in any other.
    leave("f", "forged");
    // The forged exitsToday claimed two earlier exits. The count has to be 1 both in the game and
    // in f's user record.
    pass(kSecond);
    EXPECT_EQ(tree::at(record("forged"), "exitedPlayers/f"), 1);
    EXPECT_EQ(read(nodes::kUsers / "f" / "exits" / "count"), 1);
    finish("a", "r", {"a", "c"});
    finish("e", "forged", {"e", "g"});
    pass(11 * kMinute);
    // f left and lost, and pays 40. b lost a game of the same length without leaving, and pays 15.
    EXPECT_EQ(figure("f"), 100 - 40);
    EXPECT_EQ(figure("b"), 100 - 15);
    EXPECT_EQ(figure("a"), 130);
}

// What a creating device writes for the members in the room's order; a null length or type is left out.
Value deviceGame(const std::string& id, const Ids& members, Value type, Value shots) {
    boost::json::array players;
    for (const std::string& uid : members) players.push_back(Object{{"playerId", uid}});
    Object game{{"id", id}, {"server", "default"}, {"selectedGrade", 0}, {"players", std::move(players)}};
    if (!type.is_null()) game["type"] = std::move(type);
    if (!shots.is_null()) game["selectedShots"] = std::move(shots);
    return game;
}

TEST_F(OlderFlow, SeatsOnlyWhomMatchmakingWouldAndPlaysOnlyALengthOnOffer) {
    // busy now sits in a game that is not settled, and stays there for the whole test.
    const std::string running = socialGame({"busy"});
    arrive({"banned", "a", "b", "c", "d"});
    set(nodes::kUsers / "banned/exits", Object{{"count", 3}, {"banMinutes", 3}, {"banEnds", rig.now + 180'000}});
    set(nodes::kGames / "social", deviceGame("social", {"busy", "banned", "a", "b"}, "Social", 5));
    pass(kSecond);
    // Among friends a ban for leaving does not count, as at a private start; a seat in a game that is not settled does.
    set(nodes::kGames / "friends", deviceGame("friends", {"banned", "c", "busy", "d"}, "Private", 5));
    pass(kSecond);
    // A seat that the server does not give to its member goes to a computer named after its place,
    // counted from 1: busy in seat 2 of "friends" becomes "Computer 3".
    const auto seats = [&](const std::string& id) {
        Ids ids;
        const Value game = record(id);
        for (const tree::Child& seat : tree::children(tree::child(game, "players"))) {
            ids.push_back(readSeatRecord(*seat.value).playerId);
        }
        return ids;
    };
    EXPECT_EQ(seats("social"), (Ids{"Computer 1", "Computer 2", "a", "b"}));
    // banned can be seated here because the social game did not take them. c and d are new names
    // because a and b are in that game by now.
    EXPECT_EQ(seats("friends"), (Ids{"banned", "c", "Computer 3", "d"}));
    EXPECT_EQ(seatsOf(running).front(), "busy");

    // A length that no game offers ends in no game; one left out is one hand, as the table reads it.
    struct Length {
        Value shots;
        int points;  // 0 when the game is dropped
    };
    // One hand gives 20 points, and both 6 and 9000 give 40. The null is not written at all, as
    // deviceGame() leaves it out.
    const std::vector<Length> lengths{{2, 0}, {0, 0}, {-1, 0}, {"5", 0}, {nullptr, 20}, {6, 40}, {9000, 40}};
    for (std::size_t each = 0; each < lengths.size(); ++each) {
        const std::string id = "length" + std::to_string(each);
        Ids members;
        // Every length gets four new players, such as "length0n". Those of an earlier round may
        // still be in a game and would be replaced by computers.
        for (const char* seat : {"n", "e", "s", "w"}) members.push_back(id + seat);
        arrive(members);
        set(nodes::kGames / id, deviceGame(id, members, "Social", lengths[each].shots));
        pass(kSecond);
        const Value game = record(id);
        const Value& points = tree::at(game, nodes::kCurrentAction / "earningPoints" / members[0]);
        EXPECT_EQ(tree::asInteger(points).value_or(0), lengths[each].points) << lengths[each].shots;
        if (lengths[each].points == 0) {
            EXPECT_EQ(game, nullptr) << lengths[each].shots;
        }
    }
}

// Those whom the older flow seats wait in no social or private room from then on: the same decision takes them out.
TEST_F(OlderFlow, TakesItsPlayersOutOfTheRoomsTheyWaitIn) {
    arrive({"a", "b", "c", "d", "x"});
    // a and x have to share one social room, so that taking a out can be told from removing the
    // room. b is alone in the private room, which goes with them.
    ask("a");
    ask("x");
    flush();
    const std::string room = roomOf("x");
    ASSERT_EQ(roomOf("a"), room);
    enterPrivate("b", "code");
    set(nodes::kGames / "older", deviceGame("older", {"a", "b", "c", "d"}, "Social", 1));
    pass(kSecond);
    ASSERT_NE(read(nodes::kRunningGames / "older"), nullptr);
    EXPECT_THAT(peopleOf(read(nodes::kSocialRooms / room)), testing::ElementsAre("x"));
    EXPECT_EQ(read(nodes::kPrivateRooms / "code"), nullptr);
    // The players' own pointers are checked after a little more time: a's is gone, while x still
    // waits in the same room.
    pass(3 * kSecond);
    EXPECT_EQ(roomOf("a"), "");
    EXPECT_EQ(roomOf("x"), room);
}

// A game whose creating device wrote no type is none that the room made.
TEST_F(OlderFlow, DropsAGameWithoutAType) {
    // The members are free and the length 1 is on offer, so the type is all that is wrong with
    // this game.
    arrive({"a", "b", "c", "d"});
    set(nodes::kGames / "untyped", deviceGame("untyped", {"a", "b", "c", "d"}, nullptr, 1));
    pass(kSecond);
    EXPECT_EQ(read(nodes::kGames / "untyped"), nullptr);
    EXPECT_EQ(read(nodes::kRunningGames / "untyped"), nullptr);
}

TEST_F(OlderFlow, DropsAGameWithoutPlayersOrWithTheIdOfAnother) {
    const std::string id = socialGame({"victim"});
    // The entry is compared as a whole afterwards: dropping the second game with this id must
    // leave the victim's running game as it was.
    const Value entry = read(nodes::kRunningGames / id);
    set(nodes::kGames / id, olderGame(id));
    set(nodes::kGames / "empty/type", "Private");
    EXPECT_EQ(read(nodes::kGames), nullptr);
    EXPECT_EQ(read(nodes::kRunningGames / id), entry);
}

// Each room has its own day. When "old" has stood for 25 hours "new" has stood for 2, and the last
// 23 hours bring "new" to 25 as well.
TEST_F(OlderFlow, RemovesARoomThatStoodUnchangedForADay) {
    rig.admin().ask(wire::update("QorvaGame", olderRoom("old")));
    pass(23 * 60 * kMinute);
    rig.admin().ask(wire::update("QorvaGame", olderRoom("new")));
    pass(2 * 60 * kMinute);
    EXPECT_THAT(leftovers(), testing::Not(testing::HasSubstr("old")));
    // Both rooms used this path and "new" wrote it last, so the removal of "old" must not take it
    // along.
    EXPECT_EQ(read("QorvaGame/RoomPending/b/room/roomid"), "new");
    pass(23 * 60 * kMinute);
    EXPECT_EQ(leftovers(), "");
}

}  // namespace
}  // namespace qorva::server
