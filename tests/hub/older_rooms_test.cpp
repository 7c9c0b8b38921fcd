/*
 * Takes the older room flow from an opened room to a running game, with five phones on one
 * simulated server. One player opens a room and invites others, the invited accept or decline on
 * their own phones, and once the room is full and agreed it gives way to a game under the same id.
 * The tests name players by their index in phones and ids, and read the server's records to see
 * where the flow stands. The last test goes past the app and writes as individual players to check
 * what the server accepts.
 */
#include <gtest/gtest.h>

#include "harness/hub_steps.h"
#include "harness/person.h"
#include "harness/room_steps.h"
#include "harness/table_seat.h"
#include "lobby/qlogin.h"
#include "records/consts.h"

namespace qorva::lobby {
namespace {

using cloud::Value;
using sim::Phone;

class OlderRoomFlow : public testing::Test {
protected:
    void SetUp() override {
        // The two lists grow together, so an index stands for the same player in both. A game
        // seats four; the fifth player serves as a stranger or a replacement.
        for (const char* name : {"Salma", "Samer", "Abdulrahman", "Karim", "Sana"}) {
            phones.push_back(&world.addPhone());
            ids.push_back(sim::signInAsGuest(world, *phones.back(), name));
        }
    }

    void press(int player, const std::string& name) {
        sim::press(world, *phones[player], name);
        // Gives requests time to reach the server and the other phones before the next press
        // relies on them.
        world.run(1);
    }
    void openRoomAndInvite(std::initializer_list<int> players) {
        // Sets the id that room(), game() and seated() read by, so it has to come before them.
        roomid = sim::openAddRoomPage(world, *phones[0]);
        for (const int player : players) sim::invite(world, *phones[0], ids[player]);
    }
    void accept(std::initializer_list<int> players) {
        for (const int player : players) press(player, "notification_btn");
    }
    cloud::Snapshot stored(const std::string& path) { return world.server().get("QorvaGame/" + path); }
    cloud::Snapshot room() { return stored("rooms/" + roomid); }
    cloud::Snapshot game() { return stored("Games/" + roomid); }
    std::vector<std::string> seated() {
        std::vector<std::string> seats;
        for (const auto& seat : game().child("players").children()) seats.push_back(seat.child("playerId").text());
        return seats;
    }
    bool allReach(std::initializer_list<int> players, const std::function<bool(Phone&)>& state, double limit = 60) {
        const auto there = [&](int player) { return state(*phones[player]); };
        // The players have to be in the state at the same moment; having passed through it one
        // after another is not enough.
        return world.runUntil([&] { return std::ranges::all_of(players, there); }, limit);
    }
    static bool atTable(Phone& phone) { return phone.in(scenes::kTable); }
    std::vector<SceneObject*> tagged(int player, const char* tag) {
        return phones[player]->device().stage().scene()->findWithTag(tag);
    }
    OlderRooms& flowOf(int player) { return phones[player]->device().stage().controller<qlogin>()->rooms().older(); }

    cloud::Reference node(int player, const std::string& path) {
        return phones[player]->device().cloud().database().reference("QorvaGame/" + path);
    }
    // Whether the server takes this from the player, past the app.
    bool mayWrite(int player, const std::string& path, Value value) {
        // Left empty until the server answers, which keeps a refusal apart from no answer at all:
        // if the wait runs out, value() throws instead of reporting a refusal.
        std::optional<bool> taken;
        node(player, path).set(scope, std::move(value), [&](const auto& result) { taken = result.ok(); });
        world.runUntil([&] { return taken.has_value(); });
        return taken.value();
    }
    bool sees(int player, const std::string& path) {
        std::optional<bool> seen;
        // False covers both a refused read and an absent record, so a refusal is proved only for a
        // path that holds something.
        node(player, path).get(scope, [&](const auto& result) { seen = result && result->exists(); });
        world.runUntil([&] { return seen.has_value(); });
        return seen.value();
    }

    sim::World world{1, 0.05};
    std::vector<Phone*> phones;
    std::vector<std::string> ids;
    std::string roomid;
    // Declared last, so it is destroyed first, while the world whose clock it uses still exists.
    Scope scope{world.clock()};
};

TEST_F(OlderRoomFlow, FourInvitedPlayersGetOneGamePlayItOutAndAreCredited) {
    for (int player = 0; player < 4; ++player) phones[player]->link().setDelay(0.05, 0.1);
    openRoomAndInvite({1, 2, 3});
    // The maker and three invited players take up the four seats, so the room already reads as
    // full although nobody has accepted yet.
    EXPECT_EQ(room().child("full_grade").text(), "True_privateroom");
    accept({2, 1});
    EXPECT_FALSE(game().exists());
    accept({3});
    ASSERT_TRUE(allReach({0, 1, 2, 3}, atTable));
    // Seats follow the order of the invitations, not that of the acceptances, which was 2, 1, 3.
    EXPECT_EQ(seated(), std::vector(ids.begin(), ids.begin() + 4));
    EXPECT_FALSE(room().exists() || stored("Notifications").exists());
    // The table opens with the server's deal, before anybody has played a card of it.
    const Value dealt = game().child("actions/current action/handcards").value();
    for (int player = 0; player < 4; ++player) {
        EXPECT_EQ(Value(sim::tableOf(*phones[player]).state().gametoplay.handcards), dealt);
    }

    // A deque builds its elements in place and does not move them when it grows at its end.
    std::deque<sim::Person> people;
    for (int player = 0; player < 4; ++player) people.emplace_back(world, *phones[player]);
    ASSERT_TRUE(allReach(
        {0, 1, 2, 3}, [](Phone& phone) { return phone.shows("endgameview"); }, 5000));
    world.run(30);
    for (int player = 0; player < 4; ++player) {
        const bool won = sim::readResults(*phones[player]).won;
        // Partners sit opposite: players 0 and 2 share a result, and 1 and 3 have the other one.
        EXPECT_EQ(won, sim::readResults(*phones[0]).won == (player % 2 == 0));
        const cloud::Snapshot user = world.server().get("Users/" + ids[player]);
        EXPECT_EQ(user.child(won ? "wins" : "loses").integer(), 1);
        EXPECT_EQ(user.child("coins").integer() > 100, won);
    }
}

// A member who holds a seat in a game that is not over gets no seat in the room's game: their app says that the game
// is not there for them, and the others play. The room was opened as private, so its game is, whatever its tag reads
// by the time it is full.
TEST_F(OlderRoomFlow, AMemberWhomTheServerDoesNotSeatIsToldAndTheOthersPlay) {
    const std::int64_t now = phones[3]->device().clock().unixMillis();
    world.server().set("QorvaGame/Games/elsewhere", Value(tree::Object{{"id", "elsewhere"}}), "games1");
    // This entry is what holds player 3 back: it lists them in the seats of a game in state
    // playing, kept on another instance.
    world.server().set(
        "QorvaGame/RunningGames/elsewhere",
        Value(tree::Object{
            {"seats", tree::Object{{ids[3], true}}}, {"server", "games1"}, {"since", now}, {"state", "playing"}}));
    openRoomAndInvite({1, 2, 3});
    accept({1, 2});
    // Overwritten between the acceptances, so that the tag no longer says private when the last
    // one completes the room.
    world.server().set("QorvaGame/rooms/" + roomid + "/full_grade", Value("True_0"));
    accept({3});
    ASSERT_TRUE(allReach({0, 1, 2}, atTable));
    EXPECT_EQ(game().child("type").text(), "Private");
    EXPECT_EQ(seated(), (std::vector<std::string>{ids[0], ids[1], ids[2], "Computer 4"}));
    // The alert has come and gone by now; its text stays.
    EXPECT_EQ(phones[3]->object("alertView").child("text").text(), "عفوا هذا الجيم غير متوفر الان");
    world.run(5);
    EXPECT_FALSE(atTable(*phones[3]));
}

TEST_F(OlderRoomFlow, ADeniedOrLeftSeatIsFreeForAnotherWhoMustAcceptToo) {
    openRoomAndInvite({1, 2, 3});
    accept({1, 3});
    press(2, "denyRoomInvite");
    press(1, "leave_pending");
    // The seats close up: with players 1 and 2 gone, player 3 moves from player4 to player2.
    EXPECT_EQ(room().child("players").value(), (Value{{"player1", ids[0]}, {"player2", ids[3]}}));
    EXPECT_EQ(room().child("full_grade").text(), "False_0");
    EXPECT_FALSE(stored("MyRooms/" + ids[1]).exists());

    sim::invite(world, *phones[0], ids[4]);
    sim::invite(world, *phones[0], ids[1]);
    accept({4});
    // Player 1 accepted once before leaving. That consent went with the seat, so the game waits
    // for a new one.
    EXPECT_FALSE(game().exists());
    accept({1});
    ASSERT_TRUE(allReach({0, 1, 3, 4}, atTable));
    EXPECT_EQ(seated(), (std::vector{ids[0], ids[3], ids[4], ids[1]}));
    EXPECT_TRUE(phones[2]->in(scenes::kLobby));
}

TEST_F(OlderRoomFlow, MyRoomsListsEachRoomOnceAndLeadsBackIntoIt) {
    openRoomAndInvite({4});
    const std::string first = roomid;
    press(0, "close_addroom");
    sim::openAddRoomPage(world, *phones[0]);
    press(0, "close_addroom");  // With nobody invited, this one is given up.
    openRoomAndInvite({1, 2, 3});
    EXPECT_EQ(tagged(0, "myroom").size(), 2U);

    // The first room is no longer followed, and a change of the list leaves the search results alone.
    press(4, "denyRoomInvite");
    EXPECT_FALSE(phones[0]->shows("addroomplace4"));
    EXPECT_EQ(tagged(0, "foundplayer").size(), 5U);
    // Removed behind the app's back. Pressing its entry in the list then brings an alert, and the
    // entry is dropped.
    world.server().set("QorvaGame/rooms/" + first, nullptr);
    press(0, "close_addroom");
    press(0, "myroom_" + first);
    EXPECT_TRUE(phones[0]->object("alertView").interactable());
    EXPECT_EQ(tagged(0, "myroom").size(), 1U);
    EXPECT_EQ(tagged(0, "foundplayer").size(), 5U);

    // Its maker has since waited for another room, so the game needs them back.
    accept({1, 2, 3});
    EXPECT_FALSE(game().exists());
    press(0, "myroom_" + roomid);
    EXPECT_TRUE(allReach({0, 1, 2, 3}, atTable));
}

TEST_F(OlderRoomFlow, TheMakerComesBackToInviteMore) {
    openRoomAndInvite({1});
    // An invited player keeps the room in being when its page is closed, so the maker can return
    // to it by its id.
    press(0, "close_addroom");
    press(0, "myroom_" + roomid);
    for (const int player : {2, 3}) sim::invite(world, *phones[0], ids[player]);
    accept({1, 2, 3});
    EXPECT_TRUE(allReach({0, 1, 2, 3}, atTable));
}

TEST_F(OlderRoomFlow, AConsentFromBeforeSeatsNobodyAndADenialWithdrawsIt) {
    openRoomAndInvite({1, 2, 3});
    const std::string pending = "QorvaGame/RoomPending/" + ids[3];
    const Value consent{{"room", {{"roomid", roomid}}}};
    world.server().set(pending, consent);
    press(3, "denyRoomInvite");
    EXPECT_FALSE(world.server().get(pending).exists());

    // As if that removal had been lost.
    world.server().set(pending, consent);
    sim::invite(world, *phones[0], ids[3]);
    // Still the maker and players 1 and 2. Seated with the old consent, player 3 would count as
    // having accepted an invitation they have not answered.
    EXPECT_EQ(room().child("players").childrenCount(), 3U);
}

TEST_F(OlderRoomFlow, AnInvitationAndARoomOutlastARestartAndAnOutage) {
    // Switched off before the invitation is sent, so player 3 has to find it on the server after
    // the restart.
    phones[3]->kill();
    openRoomAndInvite({1, 2, 3});
    accept({1});
    phones[2]->link().cut();
    // Pressed without a link: the acceptance has to be kept and sent when the link is back.
    accept({2});
    world.run(40);
    phones[2]->link().restore();
    // Player 1 has accepted already, so the game can start without them, and they join when their
    // link returns.
    phones[1]->link().cut();
    phones[3]->switchOn();
    phones[3]->launch();
    accept({3});
    ASSERT_TRUE(allReach({0, 2, 3}, atTable));
    world.run(20);
    phones[1]->link().restore();
    EXPECT_TRUE(allReach({1}, atTable));

    phones[0]->kill();
    phones[0]->switchOn();
    phones[0]->launch();
    sim::continueLastGame(world, *phones[0]);
    EXPECT_EQ(sim::tableOf(*phones[0]).state().gametoplay.id, roomid);
}

TEST_F(OlderRoomFlow, TheSearchFindsNamesByTheirBeginningAndShowsEightCharacters) {
    const auto found = [&](const std::string& text) {
        phones[3]->type("searchfield", text);
        press(3, "searchusersbyname");
        std::vector<std::string> names;
        for (SceneObject* cell : tagged(3, "foundplayer")) names.push_back(cell->child("name").text());
        return names;
    };
    press(3, "myRoomsButton");
    press(3, "opensearchview");
    EXPECT_EQ(found("Sa"), (std::vector<std::string>{"Salma", "Samer", "Sana"}));
    // The text occurs in Salma, but not at its start.
    EXPECT_EQ(found("alma"), std::vector<std::string>{});
    // The list cuts 11 characters to eight; the profile below shows ten.
    EXPECT_EQ(found("A"), std::vector<std::string>{"Abdulrah"});
    // Nothing to search for: the spinner, and the list as it was.
    EXPECT_EQ(found(""), std::vector<std::string>{"Abdulrah"});
    EXPECT_TRUE(phones[3]->object("playersearchview").child("loading").active());

    press(3, "player_" + ids[2]);
    EXPECT_EQ(phones[3]->object("profileview").child("name").text(), "Abdulrahma");
    EXPECT_FALSE(stored("rooms").exists());
}

TEST_F(OlderRoomFlow, StrangersFillAnOpenRoomAndTheOneTooManyOpensAnother) {
    flowOf(0).playsocialbtnclick();
    world.run(1);
    roomid = stored("rooms").children().at(0).key();
    // No time passes between these calls, so four players compete for three free seats. The one
    // left over, player 4, has to open another room.
    for (int player = 1; player < 5; ++player) flowOf(player).playsocialbtnclick();
    ASSERT_TRUE(allReach({0, 1, 2, 3}, atTable));
    EXPECT_EQ(game().child("type").text(), "Social");
    EXPECT_EQ(phones[0]->preferences().getString("lastgameid"), roomid);
    EXPECT_EQ(stored("rooms").children().at(0).child("players").value(), (Value{{"player1", ids[4]}}));
}

TEST_F(OlderRoomFlow, AStrangersRoomIsJoinedAsAnOpenRoomAfterTheUsersOwn) {
    openRoomAndInvite({});
    press(0, "close_addroom");
    ASSERT_FALSE(room().child("players").exists());
    const std::string open = "False_" + room().child("grade").text();
    flowOf(1).playsocialbtnclick();
    world.run(1);
    // Two rooms exist by now, the player's own empty one and that of player 1, and the search has
    // to pass over the first.
    flowOf(0).playsocialbtnclick();
    world.run(1);
    const auto rooms = stored("rooms").children();
    // Looked up by its first player, because the position of a room in the list says nothing about
    // whose it is.
    const auto joined =
        std::ranges::find_if(rooms, [&](const auto& each) { return each.child("players/player1").text() == ids[1]; });
    ASSERT_NE(joined, rooms.end());
    // From here on game() follows the joined room.
    roomid = joined->key();
    EXPECT_EQ(joined->child("players").value(), (Value{{"player1", ids[1]}, {"player2", ids[0]}}));
    EXPECT_EQ(joined->child("full_grade").text(), open);

    for (int player = 2; player < 4; ++player) flowOf(player).playsocialbtnclick();
    ASSERT_TRUE(allReach({0, 1, 2, 3}, atTable));
    EXPECT_EQ(game().child("type").text(), "Social");
}

TEST_F(OlderRoomFlow, TheServerSeatsNobodyAgainstTheirWillAndKeepsOutsidersOut) {
    openRoomAndInvite({1, 2, 3});
    accept({1, 2});
    const std::string roomPath = "rooms/" + roomid;
    const std::string gamePath = "Games/" + roomid;
    // The record that the server takes in the end. Later attempts change one thing about a copy of
    // it, so a refusal is down to that change and not to a malformed record.
    const Value honest = gameRecordOf(SharedRoom(room().value()), true);
    const auto edited = [](Value value, const char* path, Value part) {
        tree::normalise(value);
        tree::setAt(value, path, std::move(part));
        return value;
    };
    // The from field is what the record claims; who writes it is a separate matter, as where
    // player 1 sends one in the name of player 0.
    const auto invitation = [&](int from, int to) {
        return Value{{"from", ids[from]},
                     {"to", ids[to]},
                     {"type", "roomrequest"},
                     {"title", "Room request"},
                     {"gameid", roomid}};
    };

    EXPECT_FALSE(sees(4, roomPath) || sees(4, "rooms") || sees(4, "MyRooms/" + ids[0]));
    EXPECT_FALSE(sees(0, "Notifications/" + ids[3]));
    // Correct in itself, but refused while player 3 has not consented; the same record is taken
    // further down.
    EXPECT_FALSE(mayWrite(0, gamePath, honest));
    EXPECT_FALSE(mayWrite(0, roomPath + "/accepted/" + ids[3], "true"));
    EXPECT_FALSE(mayWrite(0, "RoomPending/" + ids[3] + "/room/roomid", Value(roomid)));
    EXPECT_FALSE(mayWrite(0, roomPath + "/players/player4", nullptr));
    EXPECT_FALSE(mayWrite(0, roomPath + "/players/player5", Value(ids[4])));
    EXPECT_FALSE(mayWrite(0, roomPath + "/selectedShots", 1));
    EXPECT_FALSE(mayWrite(0, roomPath, nullptr));
    EXPECT_FALSE(mayWrite(0, "rooms/other", edited(room().value(), "id", "other")));
    EXPECT_FALSE(mayWrite(0, "Users/Salma/id", Value(ids[1])));
    EXPECT_FALSE(mayWrite(0, "Notifications/" + ids[4] + "/k", invitation(0, 4)));
    EXPECT_FALSE(mayWrite(4, "Notifications/" + ids[3] + "/k", invitation(4, 3)));
    EXPECT_FALSE(mayWrite(1, "Notifications/" + ids[3] + "/k", invitation(0, 3)));
    EXPECT_FALSE(mayWrite(0, "Notifications/" + ids[3] + "/k", edited(invitation(0, 3), "text", "Buy coins")));
    // The same invitation without the added text goes through, which pins the refusal above to
    // that text.
    EXPECT_TRUE(mayWrite(0, "Notifications/" + ids[3] + "/k", invitation(0, 3)));

    // With the last consent given and no app left to act on it, only an honest record from a member is taken.
    for (Phone* phone : phones) phone->device().stage().close();
    ASSERT_TRUE(mayWrite(3, roomPath + "/accepted/" + ids[3], "true"));
    // Player 4 is not in the room, so even the right record is refused.
    EXPECT_FALSE(mayWrite(4, gamePath, honest));
    // A full hand of thirteen cards of one suit, keyed from s2 to sa.
    Value spades;
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"}) {
        tree::setAt(spades, std::string("s") + rank, Value(std::string("s") + rank));
    }
    // The deal, the opener and the seats' figures are the server's, and so is all that follows from them.
    const std::pair<const char*, Value> forgeries[] = {
        {"players/3/playerId", Value(ids[4])},
        {"players/1/exitsToday", {{"day", 20000}, {"count", 2}}},
        {"players/1/playerGrade", 11},
        {"players/0/isVip", true},
        {"players/2/playerName", "Karim"},
        {"server", "games1"},
        {"selectedGrade", 2},
        {"selectedShots", 6},
        {"sponsor", "https://example.com/a.png"},
        {"playersnames", {{ids[1], "Karim"}}},
        {"petcoins", 9999},
        {"exitedPlayers", {{ids[1], 3}}},
        {"actions/current action/handcards", {{ids[0], spades}}},
        {"actions/current action/turn", Value(ids[0])},
        {"actions/current action/earningPoints", {{ids[0], 9999}}},
        {"actions/current action/earnedcoinslist", {{ids[0], 9999}}},
    };
    // Each round changes one field of a fresh copy. The untouched record follows last, because
    // once it is taken the game exists and these attempts would no longer test its creation.
    for (const auto& [path, part] : forgeries) EXPECT_FALSE(mayWrite(0, gamePath, edited(honest, path, part))) << path;
    EXPECT_TRUE(mayWrite(0, gamePath, honest));

    // The server seats the members from their records and deals: no device's word has a part in it.
    ASSERT_TRUE(world.runUntil([&] { return game().hasChild("actions/current action/handcards"); }, 10));
    EXPECT_EQ(seated(), std::vector(ids.begin(), ids.begin() + 4));
    for (int player = 0; player < 4; ++player) {
        const cloud::Snapshot seat = game().child("players/" + std::to_string(player));
        EXPECT_EQ(seat.child("playerName").text(), world.server().get("Users/" + ids[player]).child("username").text());
        EXPECT_EQ(game().child("actions/current action/handcards/" + ids[player]).childrenCount(), 13U);
    }
}

}  // namespace
}  // namespace qorva::lobby
