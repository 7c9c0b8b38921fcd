// The search store, and the games and rooms of the older room flow.
#include "server/component/venue.h"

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
