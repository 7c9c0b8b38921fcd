/*
 * Keeps the rooms in memory with two indexes, by user and by label, which WaitingRooms::put brings
 * up to date with each change. RoomDraft sends its changes both to the decision and to these
 * rooms, so that later steps see them, and puts the earlier records back when it ends.
 */
#include "server/component/waiting_rooms.h"

#include <algorithm>

#include "server/component/nodes.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Value;

// A private room holds its seats as "player1" to "player4", a social room as the list "players".
std::vector<tree::Child> seatsOf(const RoomId& id, const Value& room) {
    std::vector<tree::Child> seats = tree::children(id.isPrivate ? room : child(room, "players"));
    // Drops whatever names no player, such as other fields of a private room, whose seats lie
    // directly under it.
    std::erase_if(seats, [](const tree::Child& seat) { return child(*seat.value, "playerId").is_null(); });
    return seats;
}

std::string labelOf(const RoomId& id, const Value& room) {
    return id.isPrivate ? "" : textAt(room, "Full_Grade_shots");
}

}  // namespace

tree::Path RoomId::path() const {
    return (isPrivate ? nodes::kPrivateRooms : nodes::kSocialRooms) / key;
}

std::string openLabel(Terms terms) {
    return "open_" + std::to_string(terms.stakeLevel) + '_' + std::to_string(terms.shots);
}

void WaitingRooms::put(const RoomId& id, Value room) {
    // Members and label are derived from the stored record, so both must be taken before it is
    // replaced.
    const std::vector<std::string> before = membersOf(id);
    byLabel_.erase({labelOf(id, record(id)), id.key});
    if (room.is_null()) {
        rooms_.erase(id);
    } else {
        if (!id.isPrivate) byLabel_.emplace(labelOf(id, room), id.key);
        rooms_[id] = std::move(room);
    }

    const std::vector<std::string> after = membersOf(id);
    for (const std::string& uid : before) {
        if (std::ranges::count(after, uid) > 0) continue;
        std::erase(byUser_[uid], id);
        if (byUser_[uid].empty()) byUser_.erase(uid);
    }
    // A user who stays keeps their place in the list, which therefore remains in order of entry.
    for (const std::string& uid : after) {
        if (std::ranges::count(byUser_[uid], id) == 0) byUser_[uid].push_back(id);
    }
}

const Value& WaitingRooms::record(const RoomId& id) const {
    static const Value none;
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? none : found->second;
}

std::vector<std::string> WaitingRooms::membersOf(const RoomId& id) const {
    std::vector<std::string> members;
    // Closing a room thus also takes its players out of the index by user, and unseatEverywhere
    // leaves that room alone.
    if (labelOf(id, record(id)) == kFullLabel) return members;
    for (const tree::Child& seat : seatsOf(id, record(id))) {
        if (std::string uid = textAt(*seat.value, "playerId"); tree::isValidKey(uid)) members.push_back(std::move(uid));
    }
    return members;
}

std::vector<RoomId> WaitingRooms::roomsOf(const std::string& uid) const {
    const auto found = byUser_.find(uid);
    return found == byUser_.end() ? std::vector<RoomId>() : found->second;
}

std::optional<RoomId> WaitingRooms::openRoom(Terms terms) const {
    const std::string label = openLabel(terms);
    // The empty key sorts before all others, so this finds the first room with the label, if there
    // is one: terms 3 and 5 look for "open_3_5".
    const auto found = byLabel_.lower_bound({label, ""});
    if (found == byLabel_.end() || found->first != label) return std::nullopt;
    return RoomId{.key = found->second};
}

RoomDraft::~RoomDraft() {
    for (auto& [id, room] : stored_) rooms_.put(id, std::move(room));
}

void RoomDraft::put(const RoomId& id, Value room) {
    // Only the first change to a room notes its record and makes the decision expect it; by the
    // second, rooms_ already shows the draft's own change.
    if (stored_.try_emplace(id, rooms_.record(id)).second) decision_.expect(id.path(), rooms_.record(id));
    decision_.set(id.path(), room);
    rooms_.put(id, std::move(room));
}

void RoomDraft::unseat(const RoomId& id, const std::string& uid) {
    Value room = rooms_.record(id);
    boost::json::array others;
    // Walks the stored record while `room`, a copy, is changed. A private seat is cleared in
    // place, so the others keep their names; a social list is rebuilt without a gap, so the player
    // at 2 moves to 1 when 1 leaves.
    for (const tree::Child& seat : seatsOf(id, rooms_.record(id))) {
        if (textAt(*seat.value, "playerId") != uid) {
            others.push_back(*seat.value);
        } else if (id.isPrivate) {
            tree::setAt(room, seat.key, nullptr);
        }
    }
    if (others.empty()) return put(id, nullptr);
    if (!id.isPrivate) tree::setAt(room, "players", std::move(others));
    put(id, std::move(room));
}

void RoomDraft::unseatEverywhere(const std::string& uid) {
    // roomsOf gives a copy, which unseat needs, as it changes the index during the loop.
    for (const RoomId& id : rooms_.roomsOf(uid)) unseat(id, uid);
}

}  // namespace qorva::server
