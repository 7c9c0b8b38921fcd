/*
 * Checks the functions that edit room and waiting-request records, with no server or phones
 * involved. Short strings of letters are turned into seats and rooms, an edit is applied to the
 * value in place, and the result is compared with a room built the same way. The returned verdict
 * tells whether the edit should be committed or dropped. Comparing whole values also catches a key
 * that was lost, added or changed by mistake.
 */
#include "lobby/rooms/room_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace qorva::lobby {
namespace {

using cloud::Verdict;
using tree::child;
using tree::Value;

// Seats are written as four letters: each a player's id, or "-" for a free seat.
SeatMap seatsOf(std::string_view letters) {
    SeatMap seats;
    for (std::size_t seat = 0; seat < letters.size(); ++seat) {
        // The letter's position is the seat's index and the letter itself becomes the id. Seats
        // past the end of a shorter string stay free, so "a" fills only seat 0.
        if (letters[seat] != '-') seats[seat] = seatOf(User("name", "", letters.substr(seat, 1), 0), 0, 5);
    }
    return seats;
}

Value roomOf(std::string_view letters) {
    tree::Object room{{"roomId", "k3x9"}, {"creator", "a"}, {"selectedShots", 5}, {"timeStamp", 1}};
    const SeatMap seats = seatsOf(letters);
    for (const int seat : rules::kSeats) {
        // A free seat gets no key at all, which is how the edits under test are expected to leave
        // it.
        if (seats[seat]) room[seatKey(seat)] = setPlayerToDictionary(*seats[seat]);
    }
    return room;
}

Value socialRoomOf(std::string_view letters, const char* state = "open") {
    boost::json::array players;
    for (const auto& seat : seatsOf(letters)) {
        // Social rooms keep players in a list without gaps, so free seats are skipped and "a-b"
        // gives two entries.
        if (seat) players.push_back(setPlayerToDictionary(*seat));
    }
    return tree::Object{{"players", players}, {"Full_Grade_shots", state}};
}

TEST(SeatRecord, ComputersFillAStartRequestAndLooseRecordsStillRead) {
    const tree::Object players = startingPlayers(seatsOf("-a--"));
    EXPECT_EQ(getPlayerFromDictionary(players.at("1")), seatsOf("a")[0]);
    // Request keys count from zero while computers are numbered from one, so the free seat under
    // key "2" becomes Computer 3 with photo 3.
    EXPECT_EQ(players.at("2"), boost::json::parse(R"({"playerName": "AI", "playerId": "Computer 3", "playerPhoto": "3",
        "playerGrade": 0, "selectedGrade": 0, "selectedShots": 0, "isComputer": true, "isVip": false})"));

    // A grade stored as text is still read as a number, and a name that was missing stays missing
    // when the record is written back.
    const WaitingPlayer loose = getPlayerFromDictionary(tree::Object{{"playerId", "x"}, {"playerGrade", "2"}});
    EXPECT_EQ(loose.playerGrade, 2);
    EXPECT_FALSE(setPlayerToDictionary(loose).contains("playerName"));
}

TEST(WaitingRequest, AFreshKeyGetsTheRecordAndAStandingOneIsWrittenOverUnderANewLooper) {
    WaitingPlayer request = seatsOf("a")[0].value();
    // The request says false while the helper below passes true as the user's flag, so the value
    // that ends up in the record shows which of the two was used.
    request.isVip = false;
    WaitingPlayer start = request;
    start.players = Map{{"0", "seat"}};
    WaitingPlayer fillIn = request;
    fillIn.fillRoomId = "r1";
    // The node is taken by value, so the caller's copy stays as it was and can serve as the
    // starting point for several writes.
    const auto written = [](Value node, const WaitingPlayer& asked) {
        EXPECT_EQ(writeWaitingRequest(node, asked, true, "k3x9", "x7q2"), Verdict::Commit);
        return node;
    };
    const auto has = [](const Value& record, const char* key) { return !child(record, key).is_null(); };

    // The user's own flag goes into a new record, and neither seats nor a room unless the request has seats.
    for (const Value& node : {Value(), Value("text")}) {
        const Value fresh = written(node, request);
        EXPECT_EQ(child(fresh, "playerId"), "a");
        EXPECT_EQ(child(fresh, "isVip"), true);
        EXPECT_EQ(child(fresh, "timeStamp"), tree::serverTimestamp());
        EXPECT_FALSE(has(fresh, "looper") || has(fresh, "players") || has(fresh, "roomId") || has(fresh, "fillRoomId"));
    }
    EXPECT_EQ(child(written({}, fillIn), "fillRoomId"), "r1");
    EXPECT_EQ(child(written({}, start), "roomId"), "k3x9");
    EXPECT_EQ(child(written({}, start), "players"), (Value{{"0", "seat"}}));

    // Over a standing record the request's own flag, a looper, and no seats or room left behind; other keys stay.
    const Value standing = written({}, start);
    Value over = standing;
    tree::setAt(over, "extra", 1);
    over = written(over, request);
    EXPECT_EQ(child(over, "isVip"), false);
    EXPECT_EQ(child(over, "looper"), "x7q2");
    EXPECT_EQ(child(over, "extra"), 1);
    EXPECT_FALSE(has(over, "players") || has(over, "roomId"));
    EXPECT_EQ(child(written(standing, start), "roomId"), "k3x9");
}

TEST(WaitingRequest, ALooperIsFourOrFiveDigitsAndLetters) {
    // The fixed seed makes every run draw the same ids, and 200 draws give both lengths ample
    // chance to occur.
    Random random(7);
    std::set<std::size_t> lengths;
    for (int draw = 0; draw < 200; ++draw) {
        const std::string id = getRandomId(random);
        lengths.insert(id.size());
        EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return std::isdigit(c) || std::islower(c); })) << id;
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5}));
}

TEST(SeatRecord, ASocialSeatIsWholeOnlyWithItsFiveFields) {
    const Value whole = setPlayerToDictionary(WaitingPlayer(2));
    EXPECT_TRUE(isWholeSocialSeat(whole));
    for (const char* key : {"playerName", "playerId", "playerPhoto", "isComputer", "isVip"}) {
        Value lacking = whole;
        lacking.as_object().erase(key);
        EXPECT_FALSE(isWholeSocialSeat(lacking)) << key;
        // A seat that lacks a field is left empty in its own place, and the one after it does not
        // move up: index 1 is free, index 2 is still taken.
        const SeatMap seats = seatsOfSocialRoom(boost::json::array{whole, lacking, whole});
        EXPECT_TRUE(seats[0] && !seats[1] && seats[2]) << key;
    }
}

TEST(RoomEdits, JoiningTakesTheFirstFreeSeatOrSaysWhyNot) {
    // In every case x asks to join. The room "abcx" is full but already holds x, so being seated
    // must win over having no place.
    const struct {
        Value before, after;
        JoinOutcome outcome;
    } cases[] = {
        {roomOf("a-b-"), roomOf("axb-"), JoinOutcome::Seated},
        {roomOf("-b--"), roomOf("xb--"), JoinOutcome::Seated},
        {roomOf("abcx"), roomOf("abcx"), JoinOutcome::AlreadySeated},
        {roomOf("abcd"), roomOf("abcd"), JoinOutcome::NoPlace},
        {nullptr, nullptr, JoinOutcome::NoRoom},
    };
    // Each case is copied, because joinRoom edits the room it is given.
    for (auto [room, after, outcome] : cases) {
        JoinReport report;
        // Only a join that takes a seat may commit; every other outcome leaves the room as it was.
        EXPECT_EQ(joinRoom(room, *seatsOf("x")[0], report) == Verdict::Commit, outcome == JoinOutcome::Seated);
        EXPECT_EQ(report.outcome, outcome);
        EXPECT_EQ(room, after);
    }
}

TEST(RoomEdits, AStaleOrderNeitherAddsNorLosesAMemberNorAKey) {
    // Members still present go where the order puts them, and those it does not know take a free
    // seat. With "abx-" ordered as "a-b-", a stays at 0 and b goes to 2, where x was, so x moves
    // to 1: "axb-". Someone who is in the order but no longer in the room is not brought back.
    const struct {
        const char *room, *order, *after;
    } cases[] = {
        {"abc-", "acb-", "acb-"}, {"ab--", "a--b", "a--b"}, {"abx-", "a-b-", "axb-"},  // x has joined since
        {"a-c-", "acb-", "ac--"},                                                      // b has left since
        {"axcd", "dcba", "dcxa"},  // x has taken the seat that b left
    };
    for (const auto& each : cases) {
        Value room = roomOf(each.room);
        EXPECT_EQ(reorderRoom(room, seatsOf(each.order)), Verdict::Commit);
        EXPECT_EQ(room, roomOf(each.after)) << each.room << " ordered as " << each.order;
    }
    // A room that no longer exists must not be created again by a late order.
    Value gone;
    EXPECT_EQ(reorderRoom(gone, seatsOf("ab--")), Verdict::Abort);
}

TEST(RoomEdits, LeavingASocialRoomClosesTheGapUnlessTheRoomIsFull) {
    Value room = socialRoomOf("abc");
    // Someone who is not in the room has nothing to leave, so nothing is written.
    EXPECT_EQ(leaveSocialRoom(room, "x"), Verdict::Abort);
    EXPECT_EQ(leaveSocialRoom(room, "a"), Verdict::Commit);
    EXPECT_EQ(room, socialRoomOf("bc"));
    leaveSocialRoom(room, "b");
    leaveSocialRoom(room, "c");
    // When the last player goes, the whole room becomes null instead of staying behind with an
    // empty list.
    EXPECT_TRUE(room.is_null());

    room = socialRoomOf("abcd", "full");
    // In a full room even a seated player's leaving is refused, so the list keeps its four
    // entries.
    EXPECT_EQ(leaveSocialRoom(room, "a"), Verdict::Abort);
}

}  // namespace
}  // namespace qorva::lobby
