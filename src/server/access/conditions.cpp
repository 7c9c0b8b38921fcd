#include "server/access/conditions.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "moves/leaves.h"
#include "tree/json_text.h"

namespace qorva::server::conditions {
namespace {

using tree::child;
using tree::Value;

constexpr std::size_t kMaxChatCharacters = 140;
// Together these keep a game small enough to be read whole, as a player who comes back does.
constexpr std::size_t kMaxMessagesInGame = 2000;
constexpr std::size_t kMaxMessageBytes = 1500;

// The keys of a user's record that the server keeps, each with the values that a new record may start with.
const std::map<std::string, std::vector<Value>>& serverFigures() {
    static const std::map<std::string, std::vector<Value>> figures{
        {"grade", {0}},
        {"level", {1}},
        {"levelPercent", {0}},
        // The lobby's new account starts with 100, the hub edition's with 2,300.
        {"coins", {100, 2300}},
        {"coins_weekly", {0}},
        {"coins_monthly", {0}},
        {"wins", {0}},
        {"loses", {0}},
        {"isVip", {false}},
        {"blocked", {}},
        {std::string(moves::Leaves::kInUser), {}},
        {std::string(moves::Leaves::kOffsetSince), {}},
    };
    return figures;
}

// What else a record holds, besides the offset from UTC: who the user is, as the app keeps it.
bool isOwnersField(std::string_view key) {
    static const std::vector<std::string_view> fields{"id",      "username",    "photo",      "bigPhoto",
                                                      "email",   "accountType", "facebookid", "gmailid",
                                                      "appleid", "timestamp",   "lastOpen",   "messagingtoken"};
    return std::ranges::count(fields, key) > 0;
}

std::size_t characters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// The referee judges the rest.
bool makesMove(const Change& change) {
    return change.after.is_object() && child(change.before, "earningPoints") == child(change.after, "earningPoints");
}

bool isOver(const Asking& asking) {
    return asking.tree.exists(asking.node / "actions/current action/earnedcoinslist");
}

// Any seat's flag, because a device marks a seat away when it had to move for it.
bool marksPresence(const Value& seats, const Change& change) {
    const Value& flags = child(change.after, "players");
    return changedKeys(change.before, change.after) == std::vector<std::string>{"players"} && flags.is_object() &&
           std::ranges::all_of(changedKeys(child(change.before, "players"), flags), [&](const std::string& id) {
               return holdsSeat(seats, id) && child(flags, id).is_bool();
           });
}

// Not after the award: the devices and the server must all find the same leavers there, whenever they look. The
// referee judges the number and puts in the server's count.
bool recordsOwnExit(const Asking& asking, const Change& change) {
    return changedKeys(change.before, change.after) == std::vector{asking.uid} && !isOver(asking);
}

bool sendsMessage(const Asking& asking, const Change& change) {
    std::size_t sent = 0;
    asking.tree.forEachKey(asking.node / "Messages", [&](std::string_view) { ++sent; });
    const Value& text = child(change.after, "text");
    return change.before.is_null() && tree::asText(child(change.after, "senderid")) == asking.uid && text.is_string() &&
           characters(text.get_string()) <= kMaxChatCharacters && sent < kMaxMessagesInGame &&
           tree::serialise(change.after).size() <= kMaxMessageBytes;
}

}  // namespace

std::vector<std::string> changedKeys(const Value& before, const Value& after) {
    std::vector<std::string> keys;
    for (const tree::Child& old : tree::children(before)) {
        if (*old.value != child(after, old.key)) keys.push_back(old.key);
    }
    for (const tree::Child& now : tree::children(after)) {
        if (child(before, now.key).is_null()) keys.push_back(now.key);
    }
    return keys;
}

// Asked of every write and every event of a game, so it walks the seats where they lie.
bool holdsSeat(const Value& seats, const std::string& playerId) {
    const auto holds = [&](const Value& seat) {
        const auto* id = child(seat, "playerId").if_string();
        return id && *id == playerId;
    };
    if (playerId.empty()) return false;
    if (const auto* list = seats.if_array()) return std::ranges::any_of(*list, holds);
    const auto* map = seats.if_object();
    return map && std::ranges::any_of(*map, [&](const auto& seat) { return holds(seat.value()); });
}

// A record holds only the keys that its table lists, and has coins from the write that creates it: no figure can be
// added to a record without them later.
bool keepsServerFigures(const Asking& asking, const Change& change) {
    if (change.before.is_null() && child(change.after, "coins").is_null()) return false;
    return change.after.is_object() &&
           std::ranges::all_of(changedKeys(change.before, change.after), [&](const std::string& key) {
               const Value& value = child(change.after, key);
               if (key == "id") return tree::asText(value) == asking.uid;
               // Told as the device signs in, into a record that exists; the referee lets it change once a day.
               if (key == moves::Leaves::kOffset) {
                   const auto minutes = tree::asInteger(value);
                   return !change.before.is_null() && minutes &&
                          std::abs(*minutes) <= moves::Leaves::kMostOffsetMinutes;
               }
               const auto figure = serverFigures().find(key);
               if (figure == serverFigures().end()) return value.is_null() || isOwnersField(key);
               return change.before.is_null() && std::ranges::count(figure->second, value) > 0;
           });
}

bool seatedOrAbsent(const Asking& asking) {
    return signedIn(asking) && (holdsSeat(*asking.read("players"), asking.uid) || !asking.tree.exists(asking.node));
}

bool playsAtTheTable(const Asking& asking, const Change& change) {
    const SharedValue seats = asking.read("players");
    if (!holdsSeat(*seats, asking.uid)) return false;
    if (change.below == "actions/current action") return makesMove(change);
    if (change.below == "onlinestatus") return marksPresence(*seats, change) && !isOver(asking);
    if (change.below == "exitedPlayers") return recordsOwnExit(asking, change);
    return change.below.parent() == "Messages" && sendsMessage(asking, change);
}

bool seatedInRunning(const Asking& asking) {
    return signedIn(asking) && asking.tree.exists(runningGame(asking.key()) / "seats" / asking.uid);
}

}  // namespace qorva::server::conditions
