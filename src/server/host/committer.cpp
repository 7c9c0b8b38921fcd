/*
 * Moves batches from the core to the store on a thread of its own and brings the outcome back to
 * the event loop. Each committer has one batch under way at a time, while the store thread joins
 * the batches of several into one commit.
 */
#include "server/host/committer.h"

#include <boost/asio/post.hpp>
#include <iterator>

namespace qorva::server {

StoreThread::StoreThread(Store& store) : store_(store), thread_([this] { run(); }) {}

void StoreThread::stop() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the thread could check its condition, miss the notification and
        // sleep on.
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreThread::submit(std::vector<Row> rows, Done done) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(rows), std::move(done)});
    }
    wake_.notify_one();
}

void StoreThread::run() {
    std::vector<Batch> batches;
    std::vector<Row> rows;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
            // Ending alone is not enough to leave: batches already submitted are stored first.
            if (waiting_.empty()) return;
            // Takes all waiting batches at once and leaves an empty list, so submitting is not
            // held up by the commit.
            std::swap(batches, waiting_);
        }
        // Lanes host distinct trees, so their rows never collide.
        rows.clear();
        for (Batch& batch : batches) std::ranges::move(batch.rows, std::back_inserter(rows));
        const std::optional<StoreError> failure = commitOrFailure(store_, rows);
        // All batches share one outcome, and their callbacks run on this thread.
        for (const Batch& batch : batches) batch.done(failure);
        batches.clear();
    }
}

Committer::Committer(boost::asio::io_context& io, Core& core, StoreThread& store)
    : io_(io), core_(core), store_(store) {
    core_.sessions().onWaiting = [this] { wake(); };
    wake();
}

Committer::~Committer() {
    // The callback holds `this`, so it must not outlive the committer.
    core_.sessions().onWaiting = nullptr;
}

// Posted, so that the messages that have already arrived get into the batch.
void Committer::wake() {
    if (busy_ || !core_.hasWork()) return;
    busy_ = true;
    boost::asio::post(io_, [this] { commit(); });
}

void Committer::commit() {
    std::vector<Row> rows = core_.beginCommit();
    if (rows.empty()) return finish(std::nullopt);
    store_.submit(std::move(rows), [this](const std::optional<StoreError>& failure) {
        // Posted, because the core belongs to the event loop and not to the store thread.
        boost::asio::post(io_, [this, failure] { finish(failure); });
    });
}

void Committer::finish(const std::optional<StoreError>& failure) {
    core_.endCommit(failure);
    // Cleared before waking, which would otherwise return at once and leave the work gathered
    // meanwhile unstored.
    busy_ = false;
    wake();
}

}  // namespace qorva::server
