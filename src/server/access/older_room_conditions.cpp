// The older room flow has no matchmaker: its members' devices keep the room and create the game, which the server then
// seats and deals. So these conditions are all that keeps a player from being seated against their will.
#include <algorithm>
#include <array>

#include "rules/variant.h"
#include "server/access/conditions.h"
#include "tree/wire.h"

namespace qorva::server::conditions {
namespace {

using tree::child;
using tree::Path;
using tree::Value;
using Members = std::vector<std::string>;

constexpr std::size_t kSeats = 4;
constexpr std::size_t kMaxMyRooms = 200;
constexpr std::size_t kMaxInvitationsFromOneSender = 8;

std::string textOf(const Value& value) {
    return value.is_string() ? std::string(value.get_string()) : "";
}

bool isAmong(const std::string& key, std::initializer_list<std::string_view> keys) {
    return std::ranges::count(keys, key) > 0;
}

bool changesOnly(const Value& before, const Value& after, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(changedKeys(before, after), [&](const std::string& key) { return isAmong(key, keys); });
}

SharedValue sharedRoom(const Asking& asking, const std::string& id) {
    return tree::isValidKey(id) ? asking.tree.read(Path("QorvaGame/rooms") / id) : share({});
}

Members membersOf(const Value& room) {
    Members members;
    for (const tree::Child& entry : tree::children(child(room, "players"))) members.push_back(textOf(*entry.value));
    return members;
}

bool isMember(const Value& room, const std::string& uid) {
    return !uid.empty() && std::ranges::count(membersOf(room), uid) > 0;
}

bool isUser(const Asking& asking, const std::string& uid) {
    return tree::isValidKey(uid) && asking.tree.exists(Path("Users") / uid);
}

bool waitsFor(const Asking& asking, const std::string& uid) {
    return textOf(*asking.tree.read(Path("QorvaGame/RoomPending") / uid / "room/roomid")) == asking.key();
}

bool isBlocked(const Asking& asking, const std::string& uid) {
    return asking.tree.exists(Path("Users") / uid / "blocked");
}

// Both places can be written by that player alone.
bool consents(const Asking& asking, const Value& room, const std::string& uid) {
    return !child(child(room, "accepted"), uid).is_null() || waitsFor(asking, uid);
}

// A room's number of hands becomes its game's, so it is one that the game offers.
bool isOfferedLength(const Value& shots) {
    const auto hands = tree::asInteger(shots);
    return shots.is_int64() && hands && rules::isOfferedLength(*hands);
}

bool opensRoom(const Asking& asking, const Value& room) {
    return membersOf(room) == Members{asking.uid} && !isBlocked(asking, asking.uid) &&
           textOf(child(room, "id")) == asking.key() && isOfferedLength(child(room, "selectedShots")) &&
           changesOnly({}, room,
                       {"id", "players", "playersnames", "playersimages", "size", "full", "grade", "full_grade",
                        "petcoins", "earnedcoins", "selectedShots"});
}

// Whether the change leaves alone all that the room holds of the other members.
bool concernsOnly(const Change& change, const std::string& member) {
    return changesOnly(change.before, change.after,
                       {"players", "playersnames", "playersimages", "accepted", "full", "full_grade"}) &&
           std::ranges::all_of(std::array{"playersnames", "playersimages", "accepted"}, [&](const char* map) {
               return changesOnly(child(change.before, map), child(change.after, map), {member});
           });
}

bool addsMember(const Asking& asking, const Change& change) {
    Members members = membersOf(change.after);
    const std::string added = members.back();
    members.pop_back();
    if (members != membersOf(change.before) || members.size() >= kSeats || isMember(change.before, added)) return false;
    if (isBlocked(asking, added)) return false;
    if (added == asking.uid) return concernsOnly(change, added);
    // A consent from before, to a room since left or to an older one of this id, must not come to count again.
    return isMember(change.before, asking.uid) && isUser(asking, added) && !waitsFor(asking, added) &&
           concernsOnly(change, added) && child(change.before, "accepted") == child(change.after, "accepted");
}

// Each seat names its member and nothing more: the server writes the seat records from the user records.
bool seatsTheMembers(const Value& players, const Members& members) {
    return std::ranges::equal(tree::children(players), members, [](const tree::Child& seat, const std::string& uid) {
        return *seat.value == tree::Object{{"playerId", uid}};
    });
}

// The creating device says only that the game is, of which room, and who plays it in the room's order. The seats'
// figures, the first deal, the opener and the points are the server's, which writes them when it adopts the game.
bool createsRoomsGame(const Asking& asking, const Change& change) {
    const SharedValue room = sharedRoom(asking, asking.key());
    const Members members = membersOf(*room);
    const auto hasConsented = [&](const std::string& uid) { return consents(asking, *room, uid); };
    if (members.size() != kSeats || !isMember(*room, asking.uid) || !std::ranges::all_of(members, hasConsented)) {
        return false;
    }
    // The id must not be that of a game on another instance, whose scoring it would open to this room.
    if (asking.tree.exists(runningGame(asking.key()))) return false;

    if (change.below == "id") return textOf(change.after) == asking.key();
    if (change.below == "server") return textOf(change.after) == tree::wire::kDefaultInstance;
    if (change.below == "selectedGrade") return change.after == 0;
    if (change.below == "selectedShots") {
        return change.after == child(*room, "selectedShots") && isOfferedLength(change.after);
    }
    if (change.below == "players") return seatsTheMembers(change.after, members);
    return isAmong(change.below.text(), {"type", "timestamp"});
}

// Until the server has dealt, there is nothing to play, and nothing of the game to change.
bool isDealt(const Asking& asking) {
    return asking.tree.exists(asking.node / "actions/current action");
}

}  // namespace

bool memberOrOpenRoom(const Asking& asking) {
    const SharedValue room = asking.read();
    return signedIn(asking) &&
           (isMember(*room, asking.uid) || !textOf(child(*room, "full_grade")).ends_with("privateroom"));
}

bool keepsSharedRoom(const Asking& asking, const Change& change) {
    if (change.before.is_null()) return opensRoom(asking, change.after);
    const Members before = membersOf(change.before);
    const Members after = membersOf(change.after);
    if (after.size() > before.size()) return addsMember(asking, change);
    if (!isMember(change.before, asking.uid)) return false;
    if (change.after.is_null()) return asking.tree.exists(Path("QorvaGame/Games") / asking.key());

    Members others = before;
    std::erase(others, asking.uid);
    return (after == before || after == others) && concernsOnly(change, asking.uid);
}

bool playsOrCreatesRoomsGame(const Asking& asking, const Change& change) {
    if (!asking.tree.exists(asking.node)) return createsRoomsGame(asking, change);
    return isDealt(asking) && playsAtTheTable(asking, change);
}

bool namesOneRoom(const Asking&, const Change& change) {
    const Value& roomid = tree::at(change.after, "room/roomid");
    return change.after.is_null() ||
           (tree::isValidKey(textOf(roomid)) && change.after == tree::Object{{"room", {{"roomid", roomid}}}});
}

bool listsRoomsByTheirIds(const Asking&, const Change& change) {
    const auto entries = tree::children(change.after);
    return (change.after.is_null() || change.after.is_structured()) && entries.size() <= kMaxMyRooms &&
           std::ranges::all_of(entries, [](const tree::Child& entry) {
               return textOf(child(*entry.value, "roomid")) == entry.key &&
                      changesOnly({}, *entry.value, {"roomid", "roomname"});
           });
}

bool receiver(const Asking& asking) {
    return asking.node.parent().back() == asking.uid;
}

bool invitesOrDiscards(const Asking& asking, const Change& change) {
    if (change.after.is_null()) return receiver(asking);
    const Path inbox = asking.node.parent();
    std::size_t sent = 0;
    asking.tree.forEachKey(inbox, [&](std::string_view key) {
        if (textOf(*asking.tree.read(inbox / key / "from")) == asking.uid) ++sent;
    });

    const auto field = [&](std::string_view key) { return textOf(child(change.after, key)); };
    const SharedValue room = sharedRoom(asking, field("gameid"));
    return change.before.is_null() && sent < kMaxInvitationsFromOneSender && field("from") == asking.uid &&
           field("to") == inbox.back() && isMember(*room, asking.uid) && isMember(*room, inbox.back()) &&
           field("type") == "roomrequest" && field("title") == "Room request" && field("text").empty() &&
           changesOnly({}, change.after, {"from", "to", "type", "title", "text", "gameid", "current_timestamp"});
}

}  // namespace qorva::server::conditions
