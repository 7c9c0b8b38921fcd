/*
 * Tells every remote instance how often a user has signed out, until all have confirmed it, and
 * then reports the entry to the accounts as told. Each tick takes the open entries from the vault
 * and asks the reachable remotes that have neither confirmed nor been asked; heard books the
 * replies. Whichever of the two completes an entry wakes the committer.
 */
#include "server/host/sign_out_news.h"

#include <algorithm>
#include <utility>

namespace qorva::server {
namespace {

using namespace std::chrono_literals;

// Requests that one remote has yet to answer.
constexpr std::size_t kMaxAsking = 64;
// A remote that refuses the news, being of another version, is asked again only after this, to keep the log short.
constexpr auto kAfterRefusal = 60s;

}  // namespace

SignOutNews::SignOutNews(Lane& home, Instances& instances, std::vector<std::string> remotes)
    : home_(home), instances_(instances), remotes_(std::move(remotes)) {}

void SignOutNews::tick() {
    readVault();
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::string> reachable;
    for (const std::string& remote : remotes_) {
        const auto refused = refusing_.find(remote);
        if (refused != refusing_.end() && refused->second > now) continue;
        if (instances_.find(remote)->isOpen()) reachable.push_back(remote);
    }
    bool settled = false;
    for (auto entry = untold_.begin(); entry != untold_.end();) {
        for (const std::string& remote : reachable) {
            Untold& untold = entry->second;
            if (!untold.told.contains(remote) && !untold.asking.contains(remote) && asking_[remote] < kMaxAsking) {
                tell(remote, entry->first, untold);
            }
        }
        // Taken before settle, which may erase the entry. Erasing from a std::map leaves iterators
        // to other elements valid.
        const auto next = std::next(entry);
        settled |= settle(entry);
        entry = next;
    }
    if (settled) home_.committer.wake();
}

// What the vault keeps is what is told: an entry whose commit was lost goes, and a newer count starts again.
void SignOutNews::readVault() {
    std::map<std::string, Untold> kept;
    for (auto& [uid, count] : home_.core.accounts().untold()) {
        const auto known = untold_.find(uid);
        Untold& entry = kept[uid];
        // With the same count, the remotes told and being asked carry over. If the count goes from
        // 3 to 4, both sets start empty and every remote is told again.
        if (known != untold_.end() && known->second.count == count) {
            entry = std::move(known->second);
        } else {
            entry.count = count;
        }
    }
    untold_ = std::move(kept);
}

void SignOutNews::tell(const std::string& remote, const std::string& uid, Untold& untold) {
    untold.asking.insert(remote);
    ++asking_[remote];
    const tree::Object news{{"op", "signedOut"}, {"uid", uid}, {"signOuts", untold.count}};
    instances_.find(remote)->request(
        news, [this, remote, uid, count = untold.count](const Reply& reply) { heard(remote, uid, count, reply); });
}

void SignOutNews::heard(const std::string& remote, const std::string& uid, std::int64_t count, const Reply& reply) {
    // Comes before any return, since each request was counted, even if its entry has gone since;
    // otherwise the remote would creep up to kMaxAsking and be asked no more.
    --asking_[remote];
    // Unavailable is no refusal, so the remote may be asked again as soon as its link is open.
    if (reply.error && reply.error != tree::wire::Error::Unavailable) {
        refusing_[remote] = std::chrono::steady_clock::now() + kAfterRefusal;
    }
    const auto entry = untold_.find(uid);
    // A late reply about count 3 says nothing about an entry that now stands at 4.
    if (entry == untold_.end() || entry->second.count != count) return;
    entry->second.asking.erase(remote);
    if (reply) entry->second.told.insert(remote);
    if (settle(entry)) home_.committer.wake();
}

// Returns true when the entry is done and erased, after which the iterator must not be used. With
// no remotes the condition holds at once, so entries left in the vault are settled without a
// request.
bool SignOutNews::settle(std::map<std::string, Untold>::iterator entry) {
    const Untold& untold = entry->second;
    if (!std::ranges::all_of(remotes_, [&](const std::string& remote) { return untold.told.contains(remote); })) {
        return false;
    }
    home_.core.accounts().told(entry->first, untold.count);
    untold_.erase(entry);
    return true;
}

}  // namespace qorva::server
