// A tampered app at a real server over real sockets, at the ways into a game: what belongs to a room is the room's,
// a room that closes seats each member on what is true of them then, and computers come into one's own room only
// after its wait. Each game that this lets through is played to its award.
#include <gtest/gtest.h>

#include "tampered_app.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "load/applicant.h"
#include "load/honest_play.h"
#include "load/process.h"
#include "load/server_process.h"
#include "moves/actions.h"
#include "rules/variant.h"
#include "server/component/decision.h"
#include "server/component/nodes.h"
#include "server/component/play_request.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class TamperedRooms : public testing::Test {
protected:
    void SetUp() override {
        admin.emplace(io, server.address(), server.operatorToken());
        guests = load::Client(io, server.address()).makeGuests(8);
        for (const Guest& guest : guests) {
            auto client = std::make_unique<load::Client>(io, server.address(), guest.token);
            client->demand(wire::set(nodes::kUsers / guest.uid, load::newUser(guest.uid)));
            // As an app does for as long as it waits: so the server knows that its user is there.
            client->demand(wire::listen(nodes::kGamesPending / guest.uid));
            clients.emplace(guest.uid, std::move(client));
        }
    }

    const std::string& uid(std::size_t index) const { return guests.at(index).uid; }
    load::Client& as(const std::string& uid) { return *clients.at(uid); }
    Value stored(const tree::Path& path) { return child(admin->demand(wire::get(path)), "value"); }
    // "ok", or the refusal's message.
    std::string outcome(const std::string& uid, tree::Object request) {
        const Value answer = as(uid).ask(std::move(request));
        if (!wire::errorOf(answer)) return "ok";
        return tree::asText(child(answer, "message")).value_or("error");
    }
    void waitFor(const std::function<bool()>& condition) { load::runUntil(io, condition); }
    // Lets the server work for a while, on its own clock, which is this machine's.
    void idle(std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        waitFor([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::chrono::steady_clock::now() >= until;
        });
    }
    std::string roomOf(const std::string& uid) { return textAt(stored(nodes::kRoomsPending / uid), "roomId"); }
    std::string gameOf(const std::string& uid) { return textAt(stored(nodes::kGamesPending / uid), "roomId"); }

    // A new request of the user's under a key of its own.
    std::string ask(const std::string& uid, int shots, tree::Object extra = {}) {
        tree::Object request = load::socialRequest(uid, shots);
        for (auto& [key, value] : extra) request[key] = value;
        return outcome(uid, wire::set(nodes::kWaitingPlayers / ("k" + std::to_string(++requests_) + uid), request));
    }

    static tree::Object seatOf(const std::string& uid) {
        return {{"playerId", uid},    {"playerName", "Guest"}, {"playerPhoto", "1"},  {"playerGrade", 0},
                {"selectedGrade", 0}, {"selectedShots", 1},    {"isComputer", false}, {"isVip", false}};
    }
    static tree::Object computerSeat(int number) {
        const std::string id = "Computer " + std::to_string(number);
        return {{"playerId", id},     {"playerName", "AI"}, {"playerPhoto", std::to_string(number)},
                {"playerGrade", 0},   {"selectedGrade", 0}, {"selectedShots", 0},
                {"isComputer", true}, {"isVip", false}};
    }

    // Each member names the shared room as theirs, and `writer` creates its game as a device does, calling it social.
    void createOlderGame(const std::string& writer, const std::string& room, const std::vector<std::string>& members) {
        boost::json::array seats;
        for (const std::string& member : members) {
            ASSERT_EQ(
                outcome(member, wire::set(nodes::kOlderRoomPending / member / "room/roomid", Value(room.c_str()))),
                "ok");
            seats.push_back(tree::Object{{"playerId", member}});
        }
        ASSERT_EQ(outcome(writer, wire::set(nodes::kGames / room, tree::Object{{"id", room},
                                                                               {"server", "default"},
                                                                               {"type", "Social"},
                                                                               {"selectedGrade", 0},
                                                                               {"selectedShots", 1},
                                                                               {"players", seats}})),
                  "ok");
    }

    // A shared room of the older flow with these members, as their devices write it when each joins or leaves.
    static tree::Object sharedRoom(const std::string& id, const std::vector<std::string>& members,
                                   const std::string& tag) {
        tree::Object players, names, images;
        for (const std::string& member : members) {
            players["player" + std::to_string(players.size() + 1)] = member;
            names[member] = "Guest";
            images[member] = "1";
        }
        return {{"id", id},
                {"players", players},
                {"playersnames", names},
                {"playersimages", images},
                {"size", 4},
                {"full", members.size() == 4},
                {"grade", 0},
                {"full_grade", tag},
                {"petcoins", 300},
                {"earnedcoins", 300},
                {"selectedShots", 1}};
    }

    void playToAward(const std::string& id, const std::string& instance) {
        load::Client operatorThere(io, server.address(instance), server.operatorToken());
        const auto readThere = [&](const tree::Path& path) {
            return child(operatorThere.demand(wire::get(path)), "value");
        };
        std::map<std::string, std::unique_ptr<load::Client>> seated;
        for (const Guest& guest : guests) {
            seated.emplace(guest.uid, std::make_unique<load::Client>(io, server.address(instance), guest.token));
        }
        playMembersGameToAward(
            nodes::kGames / id, readThere,
            [&](const std::string& uid) -> load::Client* {
                return clients.contains(uid) ? seated.at(uid).get() : nullptr;
            },
            [&] {
                for (auto& [member, client] : clients) client->request({{"op", "ping"}}, [](const Value&) {});
                for (auto& [member, client] : seated) client->request({{"op", "ping"}}, [](const Value&) {});
            });
    }

    load::TempFolder folder;
    load::ServerProcess server{folder.path(), load::withoutRateLimits()};
    boost::asio::io_context io;
    std::optional<load::Client> admin;
    std::vector<Guest> guests;
    std::map<std::string, std::unique_ptr<load::Client>> clients;
    int requests_ = 0;
};

const std::string kFillRefused =
    "refused by the referee: a request for computers names its social room by the room's id";

// R, M and M2 wait in a social room. M is seated meanwhile in an older-flow game, and M2 is banned. R asks for
// computers at once, S for R's room after leaving their own. Only R's own request is served, once R has sat in the
// room for its wait, and it seats R alone among computers.
TEST_F(TamperedRooms, ComputersComeOnlyIntoOnesOwnRoomAfterItsWaitAndSeatOnlyWhoMaySitThen) {
    const std::string r = uid(0), m = uid(1), m2 = uid(2), s = uid(3);
    for (const std::string& member : {r, m, m2}) ASSERT_EQ(ask(member, 1), "ok");
    waitFor([&] { return !roomOf(r).empty() && roomOf(m) == roomOf(r) && roomOf(m2) == roomOf(r); });
    const std::string room = roomOf(r);
    const std::int64_t since = tree::asInteger(child(stored(nodes::kRoomsPending / r), "since")).value_or(0);
    EXPECT_GT(since, 0);

    // At once, and malformed.
    ASSERT_EQ(ask(r, 1, {{"fillRoomId", room}}), "ok");
    for (const Value& malformed : {Value(7), Value(tree::Object{{"a", 1}}), Value("../x"), Value(""), Value(true),
                                   Value(room.substr(1).c_str())}) {
        EXPECT_EQ(ask(r, 1, {{"fillRoomId", malformed}}), kFillRefused) << malformed;
    }
    // For another's room, having left one's own on purpose.
    ASSERT_EQ(ask(s, 5), "ok");
    waitFor([&] { return !roomOf(s).empty(); });
    ASSERT_EQ(outcome(s, wire::set(nodes::kSocialRooms / roomOf(s), nullptr)), "ok");
    ASSERT_EQ(ask(s, 1, {{"fillRoomId", room}}), "ok");

    // M is seated in an older-flow game, and so waits in the social room no longer.
    const std::vector<std::string> older{m, uid(4), uid(5), uid(6)};
    const std::string olderRoom = "room" + m;
    ASSERT_EQ(outcome(m, wire::set(nodes::kOlderRooms / olderRoom, sharedRoom(olderRoom, {m}, "False_0"))), "ok");
    for (std::size_t joined = 2; joined <= older.size(); ++joined) {
        const std::vector<std::string> members(older.begin(), older.begin() + static_cast<std::ptrdiff_t>(joined));
        const std::string& joiner = members.back();
        ASSERT_EQ(outcome(joiner, wire::set(nodes::kOlderRooms / olderRoom,
                                            sharedRoom(olderRoom, members, joined == 4 ? "True_0" : "False_0"))),
                  "ok");
    }
    ASSERT_NO_FATAL_FAILURE(createOlderGame(m, olderRoom, older));
    waitFor([&] { return !stored(nodes::kRunningGames / olderRoom).is_null(); });
    waitFor([&] { return roomOf(m).empty(); });
    // M2 is banned for leaving.
    admin->demand(wire::set(nodes::kUsers / m2 / "exits",
                            tree::Object{{"count", 3}, {"banMinutes", 3}, {"banEnds", wallClockMs() + 180'000}}));

    // Nothing is served before the room's wait is over.
    idle(std::chrono::seconds(3));
    EXPECT_EQ(gameOf(r), "");
    EXPECT_EQ(gameOf(s), "");
    waitFor([&] { return !gameOf(r).empty(); });
    const std::int64_t served = tree::asInteger(child(stored(nodes::kRunningGames / gameOf(r)), "since")).value_or(0);
    EXPECT_GE(served - since, 25'000);

    const std::string game = gameOf(r);
    const std::string instance = textAt(stored(nodes::kGamesPending / r), "server");
    load::Client operatorThere(io, server.address(instance), server.operatorToken());
    std::vector<std::string> seated;
    const Value players = child(operatorThere.demand(wire::get(nodes::kGames / game / "players")), "value");
    for (const tree::Child& seat : tree::children(players)) {
        seated.push_back(textAt(*seat.value, "playerId"));
    }
    EXPECT_EQ(seated, (std::vector<std::string>{r, "Computer 2", "Computer 3", "Computer 4"}));
    EXPECT_EQ(gameOf(m2), "");
    EXPECT_EQ(gameOf(s), "");
    EXPECT_EQ(roomOf(m2), "");
    EXPECT_EQ(stored(nodes::kSocialRooms), nullptr);
    waitFor([&] { return stored(nodes::kWaitingPlayers).is_null(); });
    playToAward(game, instance);
}

// Only the member who opened a private room starts its game, also once a reorder has left out the room's "creator",
// and the game is as long as the room.
TEST_F(TamperedRooms, OnlyTheOpenerStartsAPrivateRoomsGameAndItIsTheRoomsLength) {
    const std::string a = uid(0), b = uid(1);
    const std::string code = "k7q2";
    const tree::Path room = nodes::kPrivateRooms / code;
    ASSERT_EQ(outcome(a, wire::set(room, tree::Object{{"roomId", code},
                                                      {"selectedShots", 1},
                                                      {"timeStamp", tree::serverTimestamp()},
                                                      {"player1", seatOf(a)},
                                                      {"creator", a}})),
              "ok");
    ASSERT_EQ(outcome(b, wire::set(room / "player2", seatOf(b))), "ok");
    // A reorder as a device may write it: the seats alone.
    ASSERT_EQ(outcome(a, wire::set(room, tree::Object{{"player1", seatOf(b)}, {"player2", seatOf(a)}})), "ok");
    EXPECT_EQ(stored(room / "creator"), nullptr);

    const auto start = [&](const std::string& writer, int shots) {
        return outcome(
            writer,
            wire::set(
                nodes::kWaitingPlayers / ("start" + writer),
                tree::Object{{"playerId", "start" + writer},
                             {"playerName", ""},
                             {"playerPhoto", ""},
                             {"playerGrade", 0},
                             {"selectedGrade", 9999},
                             {"selectedShots", shots},
                             {"isComputer", false},
                             {"isVip", false},
                             {"roomId", code},
                             {"players", boost::json::array{seatOf(b), seatOf(a), computerSeat(3), computerSeat(4)}}}));
    };
    EXPECT_EQ(start(b, 6), "refused by the referee: only the member who opened a private room starts its game");
    EXPECT_EQ(start(b, rules::kTarneebHands),
              "refused by the referee: only the member who opened a private room starts its game");
    idle(std::chrono::seconds(2));
    EXPECT_EQ(gameOf(a), "");
    EXPECT_NE(stored(room), nullptr);

    ASSERT_EQ(start(a, 6), "ok");
    waitFor([&] { return !gameOf(a).empty() && gameOf(b) == gameOf(a); });
    const std::string instance = textAt(stored(nodes::kGamesPending / a), "server");
    load::Client operatorThere(io, server.address(instance), server.operatorToken());
    const Value game = child(operatorThere.demand(wire::get(nodes::kGames / gameOf(a))), "value");
    EXPECT_EQ(child(game, "selectedShots"), 1);
    EXPECT_EQ(child(game, "type"), "Private");
    EXPECT_EQ(textAt(tree::at(game, "players/0"), "playerId"), b);
    playToAward(gameOf(a), instance);
}

// A shared room's tag changes only with a join or a leave, to what these write; the game's type is what the room was
// opened as, whatever its creating device calls it.
TEST_F(TamperedRooms, AnOlderRoomsTagIsItsOwnAndItsGameIsWhatItWasOpenedAs) {
    const std::vector<std::string> friends{uid(0), uid(1), uid(2), uid(3)};
    const std::string id = "room" + friends[0];
    const tree::Path room = nodes::kOlderRooms / id;
    const std::string refused =
        "refused by the referee: a room's tag changes only with a join or a leave, as these "
        "write it";
    const auto write = [&](const std::string& writer, std::size_t members, const std::string& tag) {
        const std::vector<std::string> seated(friends.begin(), friends.begin() + static_cast<std::ptrdiff_t>(members));
        return outcome(writer, wire::set(room, sharedRoom(id, seated, tag)));
    };

    for (const char* tag : {"False_9", "True_privateroom", "False_", "privateroom"}) {
        EXPECT_EQ(write(friends[0], 1, tag),
                  "refused by the referee: a room opens tagged False_privateroom, or False_ and its grade")
            << tag;
    }
    // A grade that is no player's would make a room that hides like a private one and plays for strangers.
    for (const Value& grade : {Value("xprivateroom"), Value(12), Value(-1), Value(1.5)}) {
        tree::Object opened = sharedRoom(id, {friends[0]}, "False_" + tree::asText(grade).value_or(""));
        opened["grade"] = grade;
        EXPECT_EQ(outcome(friends[0], wire::set(room, opened)),
                  "refused by the referee: a room's grade is a whole number of 0 to 11, the one it opened with")
            << tree::serialise(grade);
    }
    ASSERT_EQ(write(friends[0], 1, "False_privateroom"), "ok");
    tree::Object regraded = sharedRoom(id, {friends[0], friends[1]}, "False_privateroom");
    regraded["grade"] = 3;
    EXPECT_NE(outcome(friends[0], wire::set(room, regraded)), "ok");
    // Alone, in no join or leave, to any text.
    for (const char* tag : {"True_0", "False_0", "False_privateroom2"}) {
        EXPECT_EQ(outcome(friends[0], wire::set(room / "full_grade", tag)), refused) << tag;
    }
    // The opener adds the players found by the search; a join to another kind is refused.
    EXPECT_EQ(write(friends[0], 2, "False_0"), refused);
    ASSERT_EQ(write(friends[0], 2, "False_privateroom"), "ok");
    ASSERT_EQ(write(friends[0], 3, "False_privateroom"), "ok");
    // A leave writes the room's grade; the next join what the room shows, or what it was opened as.
    EXPECT_EQ(write(friends[2], 2, "False_privateroom"), refused);
    ASSERT_EQ(write(friends[2], 2, "False_0"), "ok");
    EXPECT_EQ(write(friends[0], 3, "False_1"), refused);
    EXPECT_EQ(write(friends[0], 3, "True_privateroom"), refused);
    ASSERT_EQ(write(friends[0], 3, "False_privateroom"), "ok");
    EXPECT_EQ(write(friends[0], 4, "True_0"), refused);
    EXPECT_EQ(write(friends[0], 4, "False_privateroom"), refused);
    ASSERT_EQ(write(friends[0], 4, "True_privateroom"), "ok");
    EXPECT_EQ(outcome(friends[3], wire::set(room / "full_grade", "True_0")), refused);

    // A room opened from the social entry does not turn private at its last join.
    const std::vector<std::string> strangers{uid(4), uid(5)};
    const tree::Path open = nodes::kOlderRooms / ("room" + strangers[0]);
    ASSERT_EQ(outcome(strangers[0], wire::set(open, sharedRoom("room" + strangers[0], {strangers[0]}, "False_0"))),
              "ok");
    EXPECT_EQ(outcome(strangers[1], wire::set(open, sharedRoom("room" + strangers[0], strangers, "False_privateroom"))),
              refused);
    ASSERT_EQ(outcome(strangers[1], wire::set(open, sharedRoom("room" + strangers[0], strangers, "False_0"))), "ok");
    // Nor does a private room that its last member left, which strangers find: it is theirs to open anew.
    const tree::Path left = nodes::kOlderRooms / ("room" + strangers[1]);
    ASSERT_EQ(
        outcome(strangers[1], wire::set(left, sharedRoom("room" + strangers[1], {strangers[1]}, "False_privateroom"))),
        "ok");
    ASSERT_EQ(outcome(strangers[1], wire::set(left, sharedRoom("room" + strangers[1], {}, "False_0"))), "ok");
    EXPECT_EQ(
        outcome(strangers[0], wire::set(left, sharedRoom("room" + strangers[1], {strangers[0]}, "False_privateroom"))),
        refused);
    ASSERT_EQ(outcome(strangers[0], wire::set(left, sharedRoom("room" + strangers[1], {strangers[0]}, "False_0"))),
              "ok");

    const tree::Path game = nodes::kGames / id;
    ASSERT_NO_FATAL_FAILURE(createOlderGame(friends[0], id, friends));
    waitFor([&] { return !stored(game / nodes::kCurrentAction).is_null(); });
    EXPECT_EQ(stored(game / "type"), "Private");
    playToAward(id, "default");
}

}  // namespace
}  // namespace qorva::server
