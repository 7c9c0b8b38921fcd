// The search store, and the games and rooms of the older room flow.
#include "server/component/venue.h"

#include "rules/deal.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using tree::Object;
using tree::Value;

using OlderFlow = ComponentTest;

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
    write("b", "photo", "3");
    pass(kSecond);
    EXPECT_EQ(read(nodes::kUsersByName), json(R"({
        "x_y_z": {"id": "a", "photo": "7", "username": "x/y.z"},
        "x_y_z~b": {"id": "b", "photo": "3", "username": "x/y.z"},
        "x_y_z_b": {"id": "c", "photo": "7", "username": "x_y_z~b"}})"));

    // A kill right after a change of name is made up for at the app's next start.
    write("a", "username", "سلمى");
    commit();
    restart();
    write("a", "lastOpen", 1);
    write("b", "username", nullptr);
    set("Users/c", nullptr);
    EXPECT_EQ(read(nodes::kUsersByName), json(R"({"سلمى": {"id": "a", "photo": "7", "username": "سلمى"}})"));
}

TEST(OlderRooms, TakeNoBlockedUser) {
    Rig rig;
    rig.admin().ask(wire::set("Users/bob/blocked", true));
    const auto room = [](const std::string& uid) {
        return wire::set(nodes::kOlderRooms / uid, Object{{"id", uid}, {"players", Object{{"player1", uid}}}});
    };
    const auto join = wire::set(nodes::kOlderRooms / "ann/players/player2", "bob");
    EXPECT_EQ(rig.connect("ann").outcome(room("ann")), "ok");
    EXPECT_EQ(rig.connect("bob").outcome(room("bob")), "permission-denied");
    EXPECT_EQ(rig.connect("bob").outcome(join), "permission-denied");
    rig.admin().ask(wire::set("Users/bob/blocked", nullptr));
    EXPECT_EQ(rig.connect("bob").outcome(join), "ok");
}

// Four members of room "r" who have all accepted: the room's game may be created.
Object fullRoom() {
    return json(R"({"rooms": {"r": {"id": "r", "selectedShots": 5,
                                    "players": {"player1": "a", "player2": "b", "player3": "c", "player4": "d"},
                                    "accepted": {"a": "true", "b": "true", "c": "true", "d": "true"}}}})")
        .as_object();
}

// What an honest creating device writes: the game, and its members in the room's order.
Value createdGame() {
    return json(R"({"id": "r", "server": "default", "type": "Private", "selectedGrade": 0, "selectedShots": 5,
                    "players": [{"playerId": "a"}, {"playerId": "b"}, {"playerId": "c"}, {"playerId": "d"}]})");
}

Value thirteenSpades() {
    Object hand;
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"}) {
        hand[std::string("s") + rank] = std::string("s") + rank;
    }
    return hand;
}

TEST(OlderRooms, TheCreatorNamesOnlyTheMembersAndNothingOfTheGameChangesBeforeTheServersDeal) {
    const auto forged = [](const char* path, Value part) {
        Value game = createdGame();
        tree::setAt(game, path, std::move(part));
        return game;
    };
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
        Rig rig;
        rig.admin().ask(wire::update("QorvaGame", fullRoom()));
        EXPECT_EQ(rig.connect("a").outcome(wire::set(nodes::kGames / "r", forged(path, part))), "permission-denied")
            << path;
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
    for (const Object& request : early) EXPECT_EQ(rig.connect("b").outcome(request), "permission-denied") << request;
    EXPECT_EQ(tree::child(rig.admin().ask(wire::get(nodes::kGames / "r")).at("value"), "players"),
              tree::child(tree::normalised(createdGame()), "players"));
}

Object olderGame(const std::string& id) {
    NewGame game{.id = id, .server = "default", .isPrivate = true, .selectedGrade = 2, .selectedShots = 5};
    game.seats = {{{"a"}, {"b"}, {"c"}, {"d"}}};
    std::mt19937 random;
    Value record = createGameRecord(game, random);
    tree::setAt(record, nodes::kCurrentAction / "earningPoints", nullptr);
    return record.as_object();
}

Object olderRoom(const std::string& id) {
    return {{"rooms/" + id, json(R"({"players": {"player1": "a", "player2": "b"}})")},
            {"MyRooms/a/" + id + "/roomid", id},
            {"RoomPending/b/room/roomid", id},
            {"Notifications/b/about " + id + "/gameid", id}};
}

TEST_F(OlderFlow, GivesADevicesGameItsPointsCreditsItAndClearsItAway) {
    arrive({"a", "b", "c", "d"});
    rig.admin().ask(wire::update("QorvaGame", olderRoom("r1")));
    set(nodes::kGames / "r1", olderGame("r1"));
    // The second is created just before a kill.
    rig.admin().post(wire::set(nodes::kGames / "r2", olderGame("r2")));
    commit();
    restart();

    for (const char* id : {"r1", "r2"}) {
        EXPECT_EQ(tree::at(record(id), nodes::kCurrentAction / "earningPoints"),
                  json(R"({"a": 30, "b": 30, "c": 30, "d": 30, "loseFactor": 0.5})"));
        finish("a", id, {"a", "c"});
    }
    pass(11 * kMinute);
    EXPECT_EQ(figure("a"), 160);
    EXPECT_EQ(figure("b"), 70);
    EXPECT_EQ(leftovers(), "");
}

TEST_F(OlderFlow, SeatsADevicesGameFromTheUserRecordsAndDealsIt) {
    arrive({"a", "b", "c", "d"});
    set(nodes::kUsers / "b/grade", 3);
    set(nodes::kUsers / "b/isVip", true);
    rig.admin().ask(wire::update("QorvaGame", fullRoom()));
    ASSERT_EQ(app("a").outcome(wire::set(nodes::kGames / "r", createdGame())), "ok");
    // A game of another room that holds a deal and seats of its creator's own making, such as a stored one from an
    // older version: the server's replace them.
    Value forged = olderGame("f");
    tree::setAt(forged, nodes::kCurrentAction / "handcards/a", thirteenSpades());
    tree::setAt(forged, nodes::kCurrentAction / "turn", "a");
    tree::setAt(forged, "players/1/exitsToday", Object{{"day", 1}, {"count", 2}});
    tree::setAt(forged, "players/3/playerName", "a");
    set(nodes::kGames / "f", forged);
    pass(kSecond);

    for (const char* id : {"r", "f"}) {
        const Value game = record(id);
        const Value& action = tree::at(game, nodes::kCurrentAction);
        rules::Hands hands;
        rules::CardSet all;
        for (const rules::Seat seat : rules::kSeats) {
            const std::string uid(1, static_cast<char>('a' + seat));
            const GameSeat stored = readSeatRecord(tree::child(tree::child(game, "players"), std::to_string(seat)));
            EXPECT_EQ(stored.playerId, uid) << id;
            EXPECT_EQ(stored.playerName, "name of " + uid) << id;
            EXPECT_EQ(stored.playerGrade, uid == "b" ? 3 : 0) << id;
            EXPECT_EQ(stored.isVip, uid == "b") << id;
            EXPECT_TRUE(
                tree::child(tree::child(tree::child(game, "players"), std::to_string(seat)), "exitsToday").is_null())
                << id;
            for (const tree::Child& card : tree::children(tree::at(action, "handcards/" + uid))) {
                hands[seat].add(rules::parseCard(card.key).value());
            }
            EXPECT_EQ(hands[seat].size(), 13) << id;
            all = all | hands[seat];
        }
        EXPECT_EQ(all.size(), 52) << id;
        EXPECT_EQ(rules::findDealFault(hands), rules::DealFault::None) << id;
        EXPECT_NE(tree::at(action, "handcards/a"), thirteenSpades()) << id;
        EXPECT_EQ(tree::child(action, "turn"), tree::child(action, "lastroundstartplayer")) << id;
        EXPECT_EQ(tree::child(action, "earningPoints"),
                  json(R"({"a": 30, "b": 30, "c": 30, "d": 30, "loseFactor": 0.5})"));
        EXPECT_EQ(tree::child(game, "playersnames"),
                  json(R"({"a": "name of a", "b": "name of b", "c": "name of c", "d": "name of d"})"));
    }

    // A first leave counts what the server counts from the user's record, whatever the game's creator had written;
    // in a private room's game it costs no points.
    leave("b", "f");
    pass(kSecond);
    EXPECT_EQ(tree::at(record("f"), "exitedPlayers/b"), 1);
    EXPECT_EQ(read(nodes::kUsers / "b" / "exits" / "count"), 1);
    for (const char* id : {"r", "f"}) finish("a", id, {"a", "c"});
    pass(11 * kMinute);
    EXPECT_EQ(figure("b"), 100 - 15);
    EXPECT_EQ(figure("a"), 160);
}

TEST_F(OlderFlow, DropsAGameWithoutPlayersOrWithTheIdOfAnother) {
    const std::string id = socialGame({"victim"});
    const Value entry = read(nodes::kRunningGames / id);
    set(nodes::kGames / id, olderGame(id));
    set(nodes::kGames / "empty/type", "Private");
    EXPECT_EQ(read(nodes::kGames), nullptr);
    EXPECT_EQ(read(nodes::kRunningGames / id), entry);
}

TEST_F(OlderFlow, RemovesARoomThatStoodUnchangedForADay) {
    rig.admin().ask(wire::update("QorvaGame", olderRoom("old")));
    pass(23 * 60 * kMinute);
    rig.admin().ask(wire::update("QorvaGame", olderRoom("new")));
    pass(2 * 60 * kMinute);
    EXPECT_THAT(leftovers(), testing::Not(testing::HasSubstr("old")));
    EXPECT_EQ(read("QorvaGame/RoomPending/b/room/roomid"), "new");
    pass(23 * 60 * kMinute);
    EXPECT_EQ(leftovers(), "");
}

}  // namespace
}  // namespace qorva::server
