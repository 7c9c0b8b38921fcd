// Group commit. Each lane's core hands its batch to the store's thread and goes on taking requests; all that
// arrives while a batch is on its way to the disk shares the next. The store's thread stores the batches that every
// lane has handed it in one commit, so that lanes share the disk's wait as the writes of one lane do.
#pragma once

#include <boost/asio/io_context.hpp>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/core/core.h"

namespace qorva::server {

class StoreThread {
public:
    // Called on the store's thread.
    using Done = std::function<void(const std::optional<StoreError>& failure)>;

    explicit StoreThread(Store& store);
    ~StoreThread() { stop(); }

    // Stores what it was given, and ends.
    void stop();

    void submit(std::vector<Row> rows, Done done);

private:
    struct Batch {
        std::vector<Row> rows;
        Done done;
    };

    void run();

    Store& store_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Batch> waiting_;
    bool ending_ = false;
    std::thread thread_;
};

// One lane's commits: at most one at a time. `io` must not run again once the committer has ended.
class Committer {
public:
    Committer(boost::asio::io_context& io, Core& core, StoreThread& store);
    ~Committer();

    // Starts a commit soon, if one is due. Messages that wait call this by themselves.
    void wake();

private:
    void commit();
    void finish(const std::optional<StoreError>& failure);

    boost::asio::io_context& io_;
    Core& core_;
    StoreThread& store_;
    bool busy_ = false;
};

}  // namespace qorva::server
