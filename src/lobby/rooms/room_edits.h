// What a member may do to a room's record. These are the bodies of the room transactions: each edits the node in
// place, or aborts and leaves it as it was.
#pragma once

#include <string>

#include "lobby/rooms/seat_record.h"
#include "platform/cloud/reference.h"
#include "platform/engine/random.h"

namespace qorva::lobby {

// 4 or 5 digits and lower-case letters: a room's code, and the mark of a request written again.
std::string getRandomId(Random& random);

// The body of a request into the waiting list, at a fresh key. The record carries the user's own VIP flag. Should a
// record stand at the key already, its keys are written over with the request's own flag and a new `looper`, and a
// request without seats takes the seats and the room away.
cloud::Verdict writeWaitingRequest(tree::Value& node, const WaitingPlayer& request, bool userIsVip,
                                   const std::string& privateRoomId, const std::string& looper);

// Aborts when the code is taken.
cloud::Verdict createRoom(tree::Value& room, const std::string& code, const WaitingPlayer& creator);

enum class JoinOutcome { Seated, AlreadySeated, NoPlace, NoRoom };

struct JoinReport {
    JoinOutcome outcome = JoinOutcome::NoRoom;
    std::string creatorId;
};

// Takes the first free seat.
cloud::Verdict joinRoom(tree::Value& room, const WaitingPlayer& player, JoinReport& report);

// The last member to leave removes the room.
cloud::Verdict leaveRoom(tree::Value& room, const std::string& userId);

// Moves the room's members to where `order` has them. The order may be stale: whoever has left since stays out,
// and whoever has joined since takes the first free seat.
cloud::Verdict reorderRoom(tree::Value& room, const SeatMap& order);

// A room that the server has closed is not left: its game is on the way.
cloud::Verdict leaveSocialRoom(tree::Value& room, const std::string& userId);

}  // namespace qorva::lobby
