// What the cores of one process share. Each core runs on a thread of its own, so all of it is behind one mutex.
#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/core/rate_limit.h"
#include "tree/wire.h"

namespace qorva::server {

class SharedState {
public:
    SharedState(Rate trafficOfAddress, std::vector<std::string> instances)
        : instances_(std::move(instances)), trafficByAddress_(trafficOfAddress) {}

    // Every instance that the process hosts, on whichever core.
    const std::vector<std::string>& instances() const { return instances_; }

    // Storage fails for all cores at once, but each learns of it only with a commit of its own. Tells whether the
    // process's storage was failing before the core's news, and whether it is after.
    struct StorageNews {
        bool wasFailing;
        bool isFailing;
    };
    StorageNews noteStorage(const void* core, bool failing) {
        const std::lock_guard lock(mutex_);
        const bool wasFailing = !failingCores_.empty();
        if (failing) {
            failingCores_.insert(core);
        } else {
            failingCores_.erase(core);
        }
        return {wasFailing, !failingCores_.empty()};
    }
    bool isStorageFailing() const {
        const std::lock_guard lock(mutex_);
        return !failingCores_.empty();
    }

    // What an address's connections, on every core, send and have the server work through.
    std::int64_t spendTraffic(const std::string& address, double cost, std::int64_t now) {
        const std::lock_guard lock(mutex_);
        return trafficByAddress_.spend(address, cost, now);
    }
    void forgetIdle(std::int64_t now) {
        const std::lock_guard lock(mutex_);
        trafficByAddress_.forgetIdle(now);
    }

    // How often each user has signed out, as far as the process knows, so that a token that a sign-out ended is
    // refused, and the connections it opened are closed, on every instance of the process. The core that keeps the
    // accounts, that of the default instance, tells the others as it is made, before any core serves, and at each
    // sign-out; a process without it hears of sign-outs from the default's process (op "signedOut"), and keeps
    // them in its instances' vaults.
    std::int64_t signOuts(const std::string& uid) const {
        const std::lock_guard lock(mutex_);
        const auto found = signOuts_.find(uid);
        return found == signOuts_.end() ? 0 : found->second;
    }
    // Only ever raised: a sign-out whose commit is lost still ends the tokens before it, which is the safe side.
    void noteSignOuts(const std::string& uid, std::int64_t count) {
        const std::lock_guard lock(mutex_);
        std::int64_t& kept = signOuts_[uid];
        if (count <= kept) return;
        kept = count;
        ++signOutsNoted_;
    }
    // Changes whenever a count is raised: each core then closes what the sign-out ended.
    std::uint64_t signOutsNoted() const {
        const std::lock_guard lock(mutex_);
        return signOutsNoted_;
    }

private:
    const std::vector<std::string> instances_;
    mutable std::mutex mutex_;
    std::set<const void*> failingCores_;
    RateLimit trafficByAddress_;
    std::unordered_map<std::string, std::int64_t> signOuts_;
    std::uint64_t signOutsNoted_ = 0;
};

}  // namespace qorva::server
