// The records of the older room flow. Its rooms are kept by their members' devices, with no matchmaker, and the first
// device to see a room full creates its game, which the server then seats and deals.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "lobby/rooms/seat_record.h"
#include "platform/cloud/reference.h"
#include "rules/seat.h"

namespace qorva::lobby {

inline constexpr int petcoins = 300;
inline constexpr int earnedcoins = 300;

// "QorvaGame/rooms/<id>", as read.
struct SharedRoom {
    explicit SharedRoom(const tree::Value& record);

    bool full() const { return members.size() >= rules::kSeatCount; }
    bool holds(const std::string& userId) const;
    SeatMap seats() const;

    std::string id;
    // In the order of joining, which is the order of play.
    std::vector<WaitingPlayer> members;
    std::set<std::string> accepted;
    int petcoins;
    int earnedcoins;
    int selectedShots;
};

// What the device that changes a room brings to it.
struct RoomTerms {
    std::string roomid;
    bool makingprivateroom = false;
    int grade = 0;
    int selectedShots = 0;
};

// Makes `user0` a member, of a new room if there is none. Aborts when four others hold the room.
cloud::Verdict addRoomMember(tree::Value& room, const User& user0, const RoomTerms& terms);
// The room stays, even when nobody is left in it.
cloud::Verdict removeRoomMember(tree::Value& room, const std::string& userId);

// "QorvaGame/Games/<room id>" for a full room: the game, and its members in the room's order. The server writes the
// seat records from the user records, the first deal and the points; until then the record is no game to open.
tree::Object gameRecordOf(const SharedRoom& room, bool isPrivate);

}  // namespace qorva::lobby
