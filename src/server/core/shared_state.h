// What the cores of one process share. Each core runs on a thread of its own, so all of it is behind one mutex.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/core/rate_limit.h"

namespace qorva::server {

class SharedState {
public:
    SharedState(Rate trafficOfAddress, std::vector<std::string> instances)
        : instances_(std::move(instances)), trafficByAddress_(trafficOfAddress) {}

    // Every instance that the process hosts, on whichever core.
    const std::vector<std::string>& instances() const { return instances_; }

    // Storage fails for all cores at once, but each learns of it only with a commit of its own.
    void noteStorage(const void* core, bool failing) {
        const std::lock_guard lock(mutex_);
        if (failing) {
            failingCores_.insert(core);
        } else {
            failingCores_.erase(core);
        }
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

    // The core that keeps the accounts tells the others how often each user has signed out, so that a token that a
    // sign-out ended is refused on every instance of the process. Where no core keeps them, tokens are believed alone.
    bool knowsSignOuts() const {
        const std::lock_guard lock(mutex_);
        return knowsSignOuts_;
    }
    void keepSignOuts() {
        const std::lock_guard lock(mutex_);
        knowsSignOuts_ = true;
    }
    std::int64_t signOuts(const std::string& uid) const {
        const std::lock_guard lock(mutex_);
        const auto found = signOuts_.find(uid);
        return found == signOuts_.end() ? 0 : found->second;
    }
    // Only ever raised: a sign-out whose commit is lost still ends the tokens before it, which is the safe side.
    void noteSignOuts(const std::string& uid, std::int64_t count) {
        const std::lock_guard lock(mutex_);
        std::int64_t& kept = signOuts_[uid];
        kept = std::max(kept, count);
    }

private:
    const std::vector<std::string> instances_;
    mutable std::mutex mutex_;
    std::set<const void*> failingCores_;
    RateLimit trafficByAddress_;
    bool knowsSignOuts_ = false;
    std::unordered_map<std::string, std::int64_t> signOuts_;
};

}  // namespace qorva::server
