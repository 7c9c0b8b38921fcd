// Group commit. The core's batches are stored on a thread of their own, one at a time; all that arrives while one is
// on its way to the disk shares the next.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/core/core.h"

namespace qorva::server {

// `io` must not run again once the committer has ended.
class Committer {
public:
    Committer(boost::asio::io_context& io, Core& core);
    ~Committer();

    // Starts a commit soon, if one is due. Messages that wait call this by themselves.
    void wake();

private:
    void commit();
    void finish(const std::optional<StoreError>& failure);

    boost::asio::io_context& io_;
    Core& core_;
    boost::asio::thread_pool thread_{1};
    bool busy_ = false;
};

}  // namespace qorva::server
