/*
 * Collects requests to play and answers them in rounds, one round at a time. The listeners keep
 * the rooms and the requests in step with the database, and a new request becomes ready at once. A
 * round looks up the people concerned, has each request judged, and commits one decision for all
 * it takes. What cannot be settled yet is put aside until the next tick makes it ready again, and
 * the end of a round starts the next.
 */
#include "server/component/matchmaker.h"

#include <algorithm>

#include "server/component/nodes.h"
#include "server/log.h"

namespace qorva::server {
namespace {

constexpr std::size_t kMaxRoundSize = 128;
// Long enough for the apps to come back after a restart of the server.
constexpr std::int64_t kPatience = 20 * kSecond;

}  // namespace

// The waiting list is heard last, so the rooms are known before the first round.
Matchmaker::Matchmaker(Context& context, RunningGames& games)
    : context_(context), games_(games), roundSize_(kMaxRoundSize) {
    for (const bool isPrivate : {false, true}) {
        listening_.push_back(
            context_.database.listenToChildren(isPrivate ? nodes::kPrivateRooms : nodes::kSocialRooms,
                                               [this, isPrivate](const std::string& key, const tree::Value& room) {
                                                   roomChanged({isPrivate, key}, room);
                                               }));
    }
    listening_.push_back(context_.database.listenToChildren(
        nodes::kWaitingPlayers,
        [this](const std::string& key, const tree::Value& record) { requestChanged(key, record); }));
}

void Matchmaker::tick() {
    attendance_.tick();
    // A merge leaves behind the keys that are already ready, hence the clear after it.
    ready_.merge(postponed_);
    postponed_.clear();
    beginRound();
}

void Matchmaker::roomChanged(const RoomId& id, const tree::Value& room) {
    // The members must be taken before the put replaces them, since the difference between the two
    // lists is what shows who left.
    const std::vector<std::string> before = rooms_.membersOf(id);
    rooms_.put(id, room);
    // When a room turns full its members are noted neither as leavers nor as arrivals.
    if (id.isPrivate || textAt(room, "Full_Grade_shots") == kFullLabel) return;
    const std::vector<std::string> after = rooms_.membersOf(id);
    for (const std::string& uid : before) {
        if (std::ranges::count(after, uid) == 0) attendance_.noteLeaver(uid, id.key);
    }
    for (const std::string& uid : after) attendance_.noteArrival(uid, id.key, context_.now());
}

void Matchmaker::requestChanged(const std::string& key, const tree::Value& record) {
    if (record.is_null()) {
        requests_.erase(key);
        return;
    }
    // A record written again under the same key replaces the whole entry, so its patience starts
    // anew.
    Waiting& waiting = requests_[key] = {record, PlayRequest::read(record), context_.now()};
    if (waiting.request) waiting.request->askedAt = waiting.since;
    ready_.insert(key);
    beginRound();
}

void Matchmaker::beginRound() {
    // Keys that arrive during a round just gather in ready_; endRound comes back here for them.
    if (inRound_) return;
    Keys keys;
    while (!ready_.empty() && keys.size() < roundSize_) {
        std::string key = std::move(ready_.extract(ready_.begin()).value());
        // A withdrawn request leaves its key behind in ready_ or postponed_; it is dropped here
        // and takes no place in the round.
        if (requests_.contains(key)) keys.push_back(std::move(key));
    }
    if (keys.empty()) return;

    inRound_ = true;
    const std::set<std::string> uids = usersIn(keys);
    if (uids.empty()) return decide(keys, {});
    lookUpPeople(context_.database, uids, [this, keys](const People* people) {
        if (!people) return endRound(keys, tree::wire::Error::Unavailable);
        decide(keys, *people);
    });
}

std::set<std::string> Matchmaker::usersIn(const Keys& keys) const {
    std::set<std::string> uids;
    for (const std::string& key : keys) {
        // The keys must come straight from beginRound, which has just checked them: at() throws
        // for an unknown one.
        const std::optional<PlayRequest>& request = requests_.at(key).request;
        if (!request) continue;
        // A room that closes seats each member on what is true of them then.
        std::vector<RoomId> concerned;
        if (request->kind == PlayRequest::Kind::PrivateStart) {
            concerned.push_back({.isPrivate = true, .key = request->room});
        } else {
            uids.insert(request->uid);
            if (request->kind == PlayRequest::Kind::Fill) concerned.push_back({.key = request->room});
            // A request to fill a room with members a and b, while c sits in the open room for the
            // same terms, looks up the asker, a, b and c.
            if (const auto open = rooms_.openRoom(request->terms)) concerned.push_back(*open);
        }
        for (const RoomId& room : concerned) {
            for (const std::string& uid : rooms_.membersOf(room)) uids.insert(uid);
        }
    }
    return uids;
}

void Matchmaker::decide(const Keys& keys, const People& people) {
    Decision decision;
    Seating seating({context_, rooms_, attendance_, games_}, people, decision);
    Keys taken;
    for (const std::string& key : keys) {
        const auto waiting = requests_.find(key);
        // The lookup may have taken a while, and the request may have been withdrawn since.
        if (waiting == requests_.end()) continue;
        const Verdict verdict = judge(waiting->second, seating);
        // A held request waits without limit and is not marked as postponed, unlike the case
        // below.
        if (verdict.kind == Verdict::Kind::Held) {
            postponed_.insert(key);
            continue;
        }
        // Patience counts from when the request was last received: after 19 seconds it is put
        // aside once more, after 20 it falls through and is dropped.
        if (verdict.kind == Verdict::Kind::Postponed && context_.now() - waiting->second.since < kPatience) {
            waiting->second.wasPostponed = true;
            postponed_.insert(key);
            continue;
        }
        if (verdict.kind == Verdict::Kind::Served) {
            // If the user changes or withdraws the request before the commit, the round conflicts
            // instead of seating them on the old one. A dropped request is removed whatever it
            // says by then.
            decision.expect(nodes::kWaitingPlayers / key, waiting->second.record);
        } else {
            log(LogLevel::Warning, "request " + key + " is dropped: " + verdict.reason);
        }
        decision.remove(nodes::kWaitingPlayers / key);
        taken.push_back(key);
    }
    decision.commit(context_.database, [this, taken](const Reply& reply) { endRound(taken, reply.error); });
}

Verdict Matchmaker::judge(const Waiting& waiting, Seating& seating) const {
    const std::optional<PlayRequest>& request = waiting.request;
    if (!request) return {Verdict::Kind::Dropped, "it is malformed"};
    // Only a request that was put off is checked this way; a fresh one goes to the seating even if
    // its user is in a room.
    if (waiting.wasPostponed && request->kind == PlayRequest::Kind::Social && !rooms_.roomsOf(request->uid).empty()) {
        return {Verdict::Kind::Dropped, "its user has chosen another room since"};
    }
    return seating.serve(*request);
}

// A conflict means that somebody joined or left meanwhile. The rounds then shrink until the request at fault is alone
// and can be put off, so that no room, however restless, holds up the others.
void Matchmaker::endRound(const Keys& taken, std::optional<tree::wire::Error> error) {
    inRound_ = false;
    if (!error) {
        roundSize_ = std::min(roundSize_ * 2, kMaxRoundSize);
    } else if (error == tree::wire::Error::Conflict && taken.size() > 1) {
        // At least two were taken, so the half is never 0: a round of 5 is followed by rounds of
        // 2, then 1. Each success doubles the size again, up to the maximum.
        roundSize_ = taken.size() / 2;
        ready_.insert(taken.begin(), taken.end());
    } else {
        // Waiting for the tick keeps a lone conflict or an unreachable database from being retried
        // in a tight loop.
        postponed_.insert(taken.begin(), taken.end());
    }
    beginRound();
}

}  // namespace qorva::server
