/*
 * Converts a game's entry to and from its stored form, and derives the entry of its next state.
 * read fills in a default for whatever is absent, and stored leaves out flags, leave numbers and a
 * social room that are at their defaults, so the two must change together.
 */
#include "server/component/game_entry.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "server/component/decision.h"

namespace qorva::server {
namespace {

// In the order of the State values, which are cast to indexes into this array by both read and
// stored.
constexpr std::array<std::string_view, 3> kStateNames{"opening", "playing", "settled"};

// A leave's numbers, {uid: 0 to 3}, as the entry keeps them under `key`.
std::map<std::string, int> readLeaveNumbers(const tree::Value& stored, std::string_view key) {
    std::map<std::string, int> numbers;
    for (const tree::Child& uid : tree::children(tree::child(stored, key))) {
        // A stored 7 becomes 3, a -1 becomes 0, and anything that is not a whole number becomes 0.
        numbers[uid.key] = static_cast<int>(std::clamp<std::int64_t>(tree::asInteger(*uid.value).value_or(0), 0, 3));
    }
    return numbers;
}

void storeLeaveNumbers(tree::Object& entry, std::string_view key, const std::map<std::string, int>& numbers) {
    // Without the key, readLeaveNumbers gives back an empty map, so nothing is lost.
    if (numbers.empty()) return;
    tree::Object stored;
    for (const auto& [uid, number] : numbers) stored[uid] = number;
    entry[key] = std::move(stored);
}

}  // namespace

bool GameEntry::holdsSeatOf(const std::string& uid) const {
    // A person whose leave has been counted holds no seat, though they stay listed in people.
    return state != State::Settled && std::ranges::count(people, uid) > 0 && !leavesCounted.contains(uid);
}

GameEntry GameEntry::read(const tree::Value& stored) {
    GameEntry entry{.state = State::Playing,
                    .since = integerAt(stored, "since"),
                    .server = textAt(stored, "server"),
                    .interrupted = tree::child(stored, "interrupted") == true,
                    .stoodStill = tree::child(stored, "stoodStill") == true,
                    .record = tree::child(stored, "record"),
                    .socialRoom = textAt(stored, "socialRoom")};
    // Only these two are looked for: a missing or unknown state stays Playing, as set above.
    for (const State state : {State::Opening, State::Settled}) {
        if (textAt(stored, "state") == kStateNames.at(static_cast<std::size_t>(state))) entry.state = state;
    }
    // The uids are the keys, so people come back in the tree's order, which need not be the order
    // they had when stored.
    for (const tree::Child& seat : tree::children(tree::child(stored, "seats"))) entry.people.push_back(seat.key);
    entry.leavesCounted = readLeaveNumbers(stored, "leavesCounted");
    entry.leavesAnswered = readLeaveNumbers(stored, "leavesAnswered");
    return entry;
}

tree::Value GameEntry::stored() const {
    tree::Object seats;
    for (const std::string& uid : people) seats[uid] = true;
    tree::Object entry{{"state", kStateNames.at(static_cast<std::size_t>(state))},
                       {"since", since},
                       {"server", server},
                       {"seats", std::move(seats)},
                       {"record", record}};
    if (interrupted) entry["interrupted"] = true;
    if (stoodStill) entry["stoodStill"] = true;
    storeLeaveNumbers(entry, "leavesCounted", leavesCounted);
    storeLeaveNumbers(entry, "leavesAnswered", leavesAnswered);
    if (!socialRoom.empty()) entry["socialRoom"] = socialRoom;
    return entry;
}

GameEntry GameEntry::become(State next, std::int64_t now) const {
    // The time starts again at now, while people, leaves and flags carry over. The record and the
    // social room do not: a caller that wants them in the next state has to set them on the
    // result.
    return {.state = next,
            .since = now,
            .server = server,
            .people = people,
            .leavesCounted = leavesCounted,
            .leavesAnswered = leavesAnswered,
            .interrupted = interrupted,
            .stoodStill = stoodStill};
}

}  // namespace qorva::server
