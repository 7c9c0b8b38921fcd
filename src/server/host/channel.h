// An open WebSocket, plain or over TLS, at either end: a loop that reads, and a queue that writes.
// Beast is slow to compile, so only network.cpp and socket_client.cpp compile this.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace qorva::server {

namespace asio = boost::asio;
namespace beast = boost::beast;

using PlainStream = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using TlsStream = asio::ssl::stream<PlainStream>;

// Must be owned by a shared pointer, because each pending operation holds one to keep the channel
// alive until its handler has run. At most one read and one queued write are under way at a time.
// The state has no lock, so calls and handlers must not run concurrently.
template <class Stream>
class Channel : public std::enable_shared_from_this<Channel<Stream>> {
public:
    virtual ~Channel() = default;

protected:
    // True for the TLS stream, which wraps another layer, and false for the bare socket.
    static constexpr bool kSecure = requires { typename Stream::next_layer_type; };
    static constexpr std::chrono::seconds kHandshakeTime{10};

    explicit Channel(Stream stream) : socket_(std::move(stream)), timer_(socket_.get_executor()) {
        socket_.auto_fragment(false);
    }

    // Tells how long to wait before reading on.
    virtual std::chrono::milliseconds onMessage(std::string_view message) = 0;
    // Called once, however the connection ends.
    virtual void onEnd(const std::string& reason) = 0;

    // A completion handler that ends the connection on an error, and otherwise goes on with `next`.
    template <class Next>
    auto then(Next next) {
        return [self = this->shared_from_this(), next = std::move(next)](beast::error_code error, auto&&... results) {
            if (error) return self->end(error.message());
            // An operation may have succeeded just before the channel ended, with its handler
            // still to run; it must not start anything new.
            if (self->ended_) return;
            if constexpr (std::is_invocable_v<Next>) {
                next();
            } else {
                next(results...);
            }
        };
    }

    void endAfter(std::chrono::seconds time) {
        after(time, [this] { end("timed out"); });
    }

    void beginMessages() {
        timer_.cancel();
        // The timer is cancelled first, or a deadline still set for the handshake would end the
        // open connection.
        read();
    }

    void enqueue(std::string message) {
        if (ended_ || closing_) return;
        unsentBytes_ += message.size();
        queue_.push_back(std::move(message));
        // With more than one message queued, a write is already running and will take this one in
        // its turn. Starting a second would overlap it, which the stream forbids.
        if (queue_.size() == 1) write();
    }

    // Sends what is queued, if the other end takes it soon.
    void closeGently() {
        if (ended_ || std::exchange(closing_, true)) return;
        endAfter(std::chrono::seconds(2));
        // If messages remain, the running write reaches the closing step by itself once the queue
        // is empty.
        if (queue_.empty()) write();
    }

    void end(const std::string& reason) {
        // Closing the socket makes pending operations fail, and their handlers come back here; the
        // flag turns those calls away, so `onEnd` runs once.
        if (std::exchange(ended_, true)) return;
        beast::error_code ignored;
        beast::get_lowest_layer(socket_).close(ignored);
        timer_.cancel();
        onEnd(reason);
    }

    beast::websocket::stream<Stream, false> socket_;
    beast::flat_buffer buffer_;
    std::size_t unsentBytes_ = 0;

private:
    static constexpr std::size_t kKeptBufferBytes = 16 << 10;

    template <class Next>
    void after(std::chrono::milliseconds time, Next next) {
        // There is one timer, and setting it cancels the wait before. A closing deadline thus
        // replaces a pause in reading, which then never resumes.
        timer_.expires_after(time);
        timer_.async_wait([self = this->shared_from_this(), next](beast::error_code cancelled) {
            if (!cancelled) next();
        });
    }

    void read() {
        socket_.async_read(
            buffer_, then([this] {
                if (closing_) return;
                // The message is a view into the buffer and is gone once `onMessage` returns.
                const auto pause = onMessage({static_cast<const char*>(buffer_.data().data()), buffer_.size()});
                buffer_.clear();
                // Clearing keeps the capacity, so after a message beyond 16384 bytes the memory is
                // given back.
                if (buffer_.capacity() > kKeptBufferBytes) buffer_.shrink_to_fit();
                if (closing_ || ended_) return;
                // During a pause no read is outstanding, so what the other end sends waits.
                pause.count() > 0 ? after(pause, [this] { read(); }) : read();
            }));
    }

    void write() {
        if (!queue_.empty()) {
            socket_.async_write(asio::buffer(queue_.front()), then([this] {
                                    // The message stays at the front until it is sent, as the
                                    // write reads from it; appending to a deque does not move it.
                                    unsentBytes_ -= queue_.front().size();
                                    queue_.pop_front();
                                    write();
                                }));
        } else if (closing_) {
            socket_.async_close(beast::websocket::close_code::normal, then([this] { end("closed"); }));
        }
    }

    asio::steady_timer timer_;
    std::deque<std::string> queue_;
    bool closing_ = false;
    bool ended_ = false;
};

}  // namespace qorva::server
