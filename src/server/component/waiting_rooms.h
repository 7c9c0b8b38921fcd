// The social and private rooms as the database holds them, with who waits where and which room has a free seat.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/component/decision.h"
#include "server/component/play_request.h"

namespace qorva::server {

struct RoomId {
    bool isPrivate = false;
    std::string key;

    tree::Path path() const;
    friend auto operator<=>(const RoomId&, const RoomId&) = default;
};

// A social room's "Full_Grade_shots" while it takes players, and once it is closed.
std::string openLabel(Terms terms);
inline constexpr std::string_view kFullLabel = "full";

class WaitingRooms {
public:
    // Null removes the room.
    void put(const RoomId& id, tree::Value room);

    // Null when there is no such room.
    const tree::Value& record(const RoomId& id) const;
    // Nobody waits in a closed room: its game is on the way.
    std::vector<std::string> membersOf(const RoomId& id) const;
    // In the order in which the user entered them.
    std::vector<RoomId> roomsOf(const std::string& uid) const;
    const std::map<std::string, std::vector<RoomId>>& roomsByUser() const { return byUser_; }
    std::optional<RoomId> openRoom(Terms terms) const;

private:
    std::map<RoomId, tree::Value> rooms_;
    std::map<std::string, std::vector<RoomId>> byUser_;
    std::set<std::pair<std::string, std::string>> byLabel_;
};

// Changes to rooms that go into a decision, which then rests on those rooms as they were. While the draft lasts the
// rooms show the changes, so that one builds on another; afterwards they again show what the database holds.
class RoomDraft {
public:
    RoomDraft(WaitingRooms& rooms, Decision& decision) : rooms_(rooms), decision_(decision) {}
    RoomDraft(const RoomDraft&) = delete;
    ~RoomDraft();

    void put(const RoomId& id, tree::Value room);
    // A room goes with its last member.
    void unseat(const RoomId& id, const std::string& uid);
    void unseatEverywhere(const std::string& uid);

private:
    WaitingRooms& rooms_;
    Decision& decision_;
    std::map<RoomId, tree::Value> stored_;
};

}  // namespace qorva::server
