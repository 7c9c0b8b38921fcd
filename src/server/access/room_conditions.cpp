/*
 * Judges writes to game requests, private rooms and social rooms by comparing the value before
 * with the value after. A private room is reduced to a map from player id to seat record, so that
 * changing places leaves the map equal while altering a record does not. The same map settles who
 * is a member, for reading a room as for starting its game.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "server/access/conditions.h"

namespace qorva::server::conditions {
namespace {

using tree::child;
using tree::Value;

constexpr std::array<std::string_view, 4> kSeatKeys{"player1", "player2", "player3", "player4"};

bool isSeatKey(std::string_view key) {
    return std::ranges::count(kSeatKeys, key) > 0;
}

std::string playerIdOf(const Value& seat) {
    return tree::asText(child(seat, "playerId")).value_or("");
}

// The members of a private room, each with their whole seat record; nothing when a seat has no player or a player has
// two seats.
std::optional<std::map<std::string, Value>> membersOf(const Value& room) {
    // Keyed by player and not by seat, so the order of seats drops out. A room that is null gives
    // an empty map, not nullopt, which lets the creation of a room be compared like any other
    // change.
    std::map<std::string, Value> members;
    for (const std::string_view key : kSeatKeys) {
        const Value& seat = child(room, key);
        if (seat.is_null()) continue;
        if (playerIdOf(seat).empty() || !members.emplace(playerIdOf(seat), seat).second) return std::nullopt;
    }
    return members;
}

bool isMember(const Value& room, const std::string& playerId) {
    const auto members = membersOf(room);
    return members && members->contains(playerId);
}

bool startsOwnPrivateRoom(const Asking& asking, const Value& request) {
    const std::string code = tree::asText(child(request, "roomId")).value_or("");
    if (!tree::isValidKey(code)) return false;
    const SharedValue room = asking.tree.read(tree::Path("QorvaGame/PrivateRooms") / code);
    const auto seats = tree::children(child(request, "players"));
    std::set<std::string> named;
    for (const tree::Child& seat : seats) {
        const std::string id = playerIdOf(*seat.value);
        // Computer seats need no membership, but their ids must be distinct too. Two members and
        // two computers with four different ids pass; the same id twice does not.
        if (!(isComputerSeat(*seat.value) || isMember(*room, id)) || !named.insert(id).second) return false;
    }
    return seats.size() == kSeatKeys.size() && named.contains(asking.uid) && isMember(*room, asking.uid);
}

bool describesNewRoom(const Asking& asking, const std::string& key, const Value& value) {
    if (key == "creator") return tree::asText(value) == asking.uid;
    if (key == "roomId") return tree::asText(value) == asking.key();
    return (key == "selectedShots" || key == "timeStamp") && value.is_int64();
}

}  // namespace

bool asksInOwnName(const Asking& asking, const Change& change) {
    if (!signedIn(asking) || !change.before.is_null()) return false;
    // A private start is in the name of the room: its "playerId" is a made-up key.
    if (!child(change.after, "players").is_null()) return startsOwnPrivateRoom(asking, change.after);
    return playerIdOf(change.after) == asking.uid;
}

bool leavesSocialRoom(const Asking& asking, const Change& change) {
    if (change.before.is_null() || child(change.before, "Full_Grade_shots") == "full") return false;
    boost::json::array others;
    for (const tree::Child& seat : tree::children(child(change.before, "players"))) {
        if (playerIdOf(*seat.value) != asking.uid) others.push_back(*seat.value);
    }
    // The last player out must remove the whole room. Otherwise only the caller's seat may go,
    // with the rest in the same order: from seats A, B, C, caller B may leave just A, C.
    if (others.empty()) return change.after.is_null();
    Value left = change.before;
    tree::setAt(left, "players", std::move(others));
    return change.after == left;
}

// Holds for an absent room too, and for one whose seats yield no valid member map.
bool outsidePrivateRoom(const Asking& asking) {
    return !isMember(*asking.read(), asking.uid);
}

// Another member's seat may move to another key, but is the same record there.
bool movesOwnSeatOrReorders(const Asking& asking, const Change& change) {
    auto before = membersOf(change.before);
    auto after = membersOf(change.after);
    if (!before || !after) return false;
    const bool wasMember = before->erase(asking.uid) > 0;
    const bool staysMember = after->erase(asking.uid) > 0;
    // With the caller taken out of both maps, equality means that nobody else was added, dropped
    // or altered.
    if (!(wasMember || staysMember) || before != after) return false;
    if (!staysMember && after->empty()) return change.after.is_null();

    // A reorder may write the seats alone, as the room's other keys are the server's to keep.
    return std::ranges::all_of(changedKeys(change.before, change.after), [&](const std::string& key) {
        // Someone joining may fill only an empty seat key. A member may rewrite taken ones, since
        // the maps have already shown that the others' records survive.
        if (isSeatKey(key)) return wasMember || child(change.before, key).is_null();
        if (change.before.is_null()) return describesNewRoom(asking, key, child(change.after, key));
        // Someone who stays may leave these keys out but not give them new values; on joining or
        // leaving they must be unchanged.
        return wasMember && staysMember && child(change.after, key).is_null();
    });
}

}  // namespace qorva::server::conditions
