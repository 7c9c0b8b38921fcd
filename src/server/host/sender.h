// The kernel's share of sending is a third of all the work of a move. Under load a second thread does it, and the one
// that runs the core goes on with the next requests.
#pragma once

#include <sys/uio.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/container/static_vector.hpp>
#include <memory>
#include <vector>

namespace qorva::server {

class Sender {
public:
    struct Job {
        virtual ~Job() = default;
        // Called on the io_context's thread. Until then the descriptor must stay open and the bytes in place.
        virtual void done() = 0;

        int descriptor = -1;
        boost::container::static_vector<iovec, 4> pieces;
        // 0 means that the socket took nothing: it is full or broken.
        std::size_t sent = 0;
    };
    using Jobs = std::vector<std::unique_ptr<Job>>;

    explicit Sender(boost::asio::io_context& io) : io_(io) {}

    void send(std::unique_ptr<Job> job);
    // For when the io_context has run for the last time. Drops what was not sent.
    void stop();

private:
    void flush();

    boost::asio::io_context& io_;
    Jobs gathered_;
    boost::asio::thread_pool thread_{1};
};

}  // namespace qorva::server
