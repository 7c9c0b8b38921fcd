// The server's threads. Each lane is a thread with a core of its own, over a share of the hosted instances, and the
// connections to those instances; lanes share nothing but the store's thread and what SharedState holds. The games
// of an instance are judged and stored by its lane alone, so an instance still has one owner, and the matchmaker
// spreads the games over the instances, and so over the lanes.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "server/core/core.h"
#include "server/host/committer.h"

namespace qorva::server {

struct Lane {
    Lane(std::size_t index, Store& store, CoreSettings settings, Environment environment, SharedState& shared,
         StoreThread& storeThread);

    const std::size_t index;
    boost::asio::io_context io{1};
    Core core;
    Committer committer;
};

// Where the lanes store: one store for them all, whose thread commits the batches of every lane together (SQLite keeps
// its file to one connection), or a store for each lane, whose commits then go in parallel (PostgreSQL).
struct Storage {
    std::function<std::unique_ptr<Store>()> open;
    bool onePerLane = false;
};

class Lanes {
public:
    // At most `count` lanes, and one for each instance at most. The default instance, if hosted, is on the first.
    Lanes(const Storage& storage, const CoreSettings& settings, const Environment& environment, std::size_t count);
    ~Lanes();
    Lanes(const Lanes&) = delete;

    // The lane of the thread that made the lanes: its io_context is run by the caller.
    Lane& home() { return *lanes_.front(); }
    std::span<const std::unique_ptr<Lane>> all() const { return lanes_; }
    // Null for an instance that is not hosted here.
    Lane* of(const std::string& instance);

    // Runs every lane but the first on a thread of its own.
    void start();
    // Waits for those threads, once their io_contexts have been stopped.
    void join();

    // The processors that this process may run on.
    static std::size_t processors();

private:
    SharedState shared_;
    std::vector<std::unique_ptr<Store>> stores_;
    std::vector<std::unique_ptr<StoreThread>> storeThreads_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    std::vector<std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>> guards_;
    std::vector<std::thread> threads_;
};

}  // namespace qorva::server
