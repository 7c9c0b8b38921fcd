/*
 * Holds the edits that the rooms' transactions apply to a node's value. Each changes the value in
 * place and returns Commit, or returns Abort before it has touched anything, so an abort means
 * that the node did not fit the edit. Seats are read into a SeatMap to be searched and compared,
 * while the changes go to the raw value. A room that loses its last player becomes null, which the
 * other edits treat as no room.
 */
#include "lobby/rooms/room_edits.h"

#include <vector>

#include "records/random_id_generator.h"

namespace qorva::lobby {

using cloud::Verdict;
using tree::child;

std::string getRandomId(Random& random) {
    return RandomIdGenerator::GetBase36(random, random.between(4, 5));
}

Verdict writeWaitingRequest(tree::Value& node, const WaitingPlayer& request, bool userIsVip,
                            const std::string& privateRoomId, const std::string& looper) {
    // A standing record is updated, not replaced: fields that this request does not write keep
    // their values.
    const bool standing = node.is_object();
    tree::Object record = standing ? node.get_object() : tree::Object();
    for (const auto& field : setPlayerToDictionary(request)) record[field.key()] = field.value();
    record["timeStamp"] = tree::serverTimestamp();
    if (request.fillRoomId.present()) record["fillRoomId"] = request.fillRoomId.str();
    if (request.players) {
        record["players"] = *request.players;
        record["roomId"] = privateRoomId;
    } else {
        // Left over from an earlier private start, these would tie a plain request to that room.
        record.erase("players");
        record.erase("roomId");
    }
    // Only a record that was already there gets the looper, and only a new one gets isVip.
    if (standing) {
        record["looper"] = looper;
    } else {
        record["isVip"] = userIsVip;
    }
    node = std::move(record);
    return Verdict::Commit;
}

Verdict createRoom(tree::Value& room, const std::string& code, const WaitingPlayer& creator) {
    // The code is taken. The caller answers this abort by trying another code.
    if (room.is_object()) return Verdict::Abort;
    room = tree::Object{{"roomId", code},
                        {"selectedShots", creator.selectedShots},
                        {"timeStamp", tree::serverTimestamp()},
                        {seatKey(0), setPlayerToDictionary(creator)},
                        {"creator", creator.id.str()}};
    return Verdict::Commit;
}

Verdict joinRoom(tree::Value& room, const WaitingPlayer& player, JoinReport& report) {
    const SeatMap seats = seatsOfPrivateRoom(room);
    const auto free = firstFreeSeat(seats);
    // Filled in before the outcome is known, since the caller also needs the creator for a user
    // who is already seated.
    report.creatorId = tree::asText(child(room, "creator")).value_or("");
    if (!room.is_object()) {
        report.outcome = JoinOutcome::NoRoom;
    } else if (findSeat(seats, player.id)) {
        report.outcome = JoinOutcome::AlreadySeated;
    } else if (!free) {
        report.outcome = JoinOutcome::NoPlace;
    } else {
        report.outcome = JoinOutcome::Seated;
        room.as_object()[seatKey(*free)] = setPlayerToDictionary(player);
        return Verdict::Commit;
    }
    return Verdict::Abort;
}

Verdict leaveRoom(tree::Value& room, const std::string& userId) {
    SeatMap seats = seatsOfPrivateRoom(room);
    const auto seat = findSeat(seats, userId);
    if (!seat) return Verdict::Abort;
    seats[*seat].reset();
    room.as_object().erase(seatKey(*seat));
    // The copy has lost the same seat as the room, so an empty map means that the last member has
    // gone. Other fields, such as the creator, do not keep the room alive.
    if (seats == SeatMap{}) room = nullptr;
    return Verdict::Commit;
}

// The stored members decide who sits in the room, and the given order only where. With A in seat 0
// and B in seat 1, and an order that knows only A, in seat 1, A moves to 1 and B takes the free
// seat 0.
Verdict reorderRoom(tree::Value& room, const SeatMap& order) {
    if (!room.is_object()) return Verdict::Abort;
    // Copied because the seats are erased below before they are written again.
    const tree::Value before = room;
    const SeatMap members = seatsOfPrivateRoom(before);
    SeatMap seated;
    const auto move = [&](int from, int to) {
        seated[to] = members[from];
        // The raw record moves along whole, not rebuilt from the parsed member.
        room.as_object()[seatKey(to)] = child(before, seatKey(from));
    };

    for (int seat = 0; seat < rules::kSeatCount; ++seat) room.as_object().erase(seatKey(seat));
    std::vector<int> newcomers;
    for (int from = 0; from < rules::kSeatCount; ++from) {
        if (!members[from]) continue;
        // If the wanted seat has already been given away, the member is placed with the newcomers.
        if (const auto to = findSeat(order, members[from]->id); to && !seated[*to]) {
            move(from, *to);
        } else {
            newcomers.push_back(from);
        }
    }
    // Runs last, so that newcomers do not take a seat that the order gives to someone else. A free
    // one is left for each, as there are no more members than seats.
    for (const int from : newcomers) move(from, *firstFreeSeat(seated));
    return Verdict::Commit;
}

// Rebuilds the player list without the user, so no gap stays: p1, p2, p3 becomes p1, p3 when p2
// leaves. Entries without a playerId are dropped as well. A room marked "full" is left as it is.
Verdict leaveSocialRoom(tree::Value& room, const std::string& userId) {
    if (tree::asText(child(room, "Full_Grade_shots")) == "full") return Verdict::Abort;
    boost::json::array others;
    bool found = false;
    for (const tree::Child& seat : tree::children(child(room, "players"))) {
        const auto id = tree::asText(child(*seat.value, "playerId"));
        if (id == userId) {
            found = true;
        } else if (id) {
            others.push_back(*seat.value);
        }
    }
    if (!found) return Verdict::Abort;
    if (others.empty()) {
        room = nullptr;
    } else {
        room.as_object()["players"] = std::move(others);
    }
    return Verdict::Commit;
}

}  // namespace qorva::lobby
