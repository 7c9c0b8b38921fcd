/*
 * Calls a roll of the seated users at intervals and unseats those who have gone. tick prunes what
 * is remembered, clears the pending records of leavers, and starts callRoll, whose lookup ends in
 * judge. Times away are measured between rolls in awaySince_, so a person must be found absent at
 * least twice before patience runs out. One roll runs at a time, guarded by calling_.
 */
#include "server/component/attendance.h"

#include <algorithm>

#include "server/component/nodes.h"
#include "server/log.h"

namespace qorva::server {
namespace {

constexpr std::int64_t kCallEvery = 2 * kSecond;
constexpr std::int64_t kSocialPatience = 10 * kSecond;
// Private rooms are many, and their members switch to other apps to pass the code on.
constexpr std::int64_t kPrivateCallEvery = 30 * kSecond;
constexpr std::int64_t kPrivatePatience = 5 * kMinute;
constexpr std::int64_t kRememberMissed = 5 * kMinute;

}  // namespace

void Attendance::tick() {
    const std::int64_t now = context_.now();
    if (calling_ || now < nextCall_) return;
    nextCall_ = now + kCallEvery;
    std::erase_if(awaySince_, [&](const auto& away) { return !rooms_.roomsByUser().contains(away.first); });
    std::erase_if(missed_, [&](const auto& missed) { return now - missed.second > kRememberMissed; });
    // Comes after missed_ is pruned, because a missed seat keeps its time here: satSince can
    // answer for as long as missed does.
    std::erase_if(sitting_, [&](const auto& sitting) {
        return !rooms_.roomsByUser().contains(sitting.first) &&
               !missed_.contains({sitting.first, sitting.second.first});
    });
    forgetLeavers();
    callRoll();
}

void Attendance::noteArrival(const std::string& uid, const std::string& room, std::int64_t now) {
    // Seeing the user again in the same room keeps the first time; only another room starts a new
    // one.
    const auto [sitting, isNew] = sitting_.try_emplace(uid, room, now);
    if (!isNew && sitting->second.first != room) sitting->second = {room, now};
}

std::optional<std::int64_t> Attendance::satSince(const std::string& uid, const std::string& room) const {
    const auto sitting = sitting_.find(uid);
    if (sitting == sitting_.end() || sitting->second.first != room) return std::nullopt;
    return sitting->second.second;
}

void Attendance::forgetLeavers() {
    for (const auto& [uid, room] : std::exchange(leavers_, {})) {
        if (std::ranges::count(rooms_.roomsOf(uid), RoomId{.key = room}) > 0) continue;
        Decision decision;
        // The record goes only if it still names the room that was left, so one for a newer room
        // survives.
        decision.expect(nodes::kRoomsPending / uid / "roomId", tree::Value(room.c_str()));
        decision.remove(nodes::kRoomsPending / uid);
        decision.commit(context_.database);
    }
}

void Attendance::callRoll() {
    const bool everybody = context_.now() >= nextPrivateCall_;
    if (everybody) nextPrivateCall_ = context_.now() + kPrivateCallEvery;
    std::set<std::string> uids;
    for (const auto& [uid, rooms] : rooms_.roomsByUser()) {
        // Users with several rooms are called every time, since all but their latest seat can go
        // at once. front needs a list that is not empty.
        if (everybody || rooms.size() > 1 || !rooms.front().isPrivate) uids.insert(uid);
    }
    if (uids.empty()) return;
    calling_ = true;
    lookUpPeople(context_.database, uids, [this](const People* people) {
        // Cleared on failure as well, or tick would not call again.
        calling_ = false;
        if (people) judge(*people);
    });
}

// A decision for each room, so that a busy one holds up no other. What fails is found again by the next call.
void Attendance::judge(const People& people) {
    std::map<RoomId, std::vector<std::string>> gone;
    for (const auto& [uid, person] : people) {
        // Read afresh, as seats may have changed during the lookup; a user with none left is
        // skipped.
        const std::vector<RoomId> rooms = rooms_.roomsOf(uid);
        for (const RoomId& room : rooms) {
            // The last room is the latest. For rooms A and B, A is given up without asking, and
            // hasGone decides on B alone.
            if (room != rooms.back() || hasGone(person, room)) gone[room].push_back(uid);
        }
    }
    for (const auto& [room, uids] : gone) {
        Decision decision;
        RoomDraft draft(rooms_, decision);
        for (const std::string& uid : uids) {
            log(LogLevel::Info, "user " + uid + " no longer waits in a room, and loses the seat");
            draft.unseat(room, uid);
        }
        decision.commit(context_.database);
    }
}

bool Attendance::hasGone(const Person& person, const RoomId& room) {
    const std::string& uid = person.seat.playerId;
    if (!person.mayPlay) return true;
    if (person.isPresent) {
        awaySince_.erase(uid);
        return false;
    }
    const std::int64_t now = context_.now();
    // The first absence counts as 0. In a social room, someone first found away at 100000 keeps
    // the seat at 108000 and loses it at 110000; being present once in between starts the count
    // anew.
    const std::int64_t away = now - awaySince_.try_emplace(uid, now).first->second;
    if (away < (room.isPrivate ? kPrivatePatience : kSocialPatience)) return false;
    // Reached only through absence, since an account that may not play has returned above.
    if (!room.isPrivate) missed_[{uid, room.key}] = now;
    return true;
}

}  // namespace qorva::server
