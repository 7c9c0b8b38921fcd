/*
 * Gathers the writes of one round of the io_context and sends them together, on the spot or, from
 * 12 jobs up, on the second thread. Completion is always reported on the io_context.
 */
#include "server/host/sender.h"

#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <utility>

namespace qorva::server {
namespace {

// Fewer are sent on the spot: waking the other thread would cost more.
constexpr std::size_t kWorthHandingOver = 12;

void transmit(const Sender::Jobs& jobs) {
    for (const auto& job : jobs) {
        const msghdr message{.msg_iov = job->pieces.data(), .msg_iovlen = job->pieces.size()};
        // A failed sendmsg gives -1, which becomes 0: the socket took nothing.
        job->sent = std::max<ssize_t>(sendmsg(job->descriptor, &message, MSG_DONTWAIT | MSG_NOSIGNAL), 0);
    }
}

void complete(const Sender::Jobs& jobs) {
    for (const auto& job : jobs) job->done();
}

}  // namespace

void Sender::send(std::unique_ptr<Job> job) {
    gathered_.push_back(std::move(job));
    // Only the first job posts a flush; those that join before it runs go along.
    if (gathered_.size() == 1) boost::asio::post(io_, [this] { flush(); });
}

void Sender::stop() {
    thread_.join();
    std::exchange(gathered_, {}).clear();
}

void Sender::flush() {
    Jobs jobs = std::exchange(gathered_, {});
    if (jobs.size() < kWorthHandingOver) {
        transmit(jobs);
        return complete(jobs);
    }
    boost::asio::post(thread_, [this, jobs = std::move(jobs)]() mutable {
        transmit(jobs);
        boost::asio::post(io_, [jobs = std::move(jobs)] { complete(jobs); });
    });
}

}  // namespace qorva::server
