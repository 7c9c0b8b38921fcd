#pragma once

#include "server/host/channel.h"
#include "server/host/sender.h"

namespace qorva::server {

// An accepted socket whose writes go through the Sender. Whatever that cannot do at once, waiting for room or
// reporting an error, is left to the socket's own write.
class ServedSocket : public PlainStream {
public:
    ServedSocket(PlainStream socket, Sender& sender) : PlainStream(std::move(socket)), sender_(sender) {}

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        sending_ = true;
        sender_.send(
            std::make_unique<Write<Buffers, std::decay_t<Handler>>>(*this, buffers, std::forward<Handler>(handler)));
    }

    // A descriptor that is closed under the Sender could by then be another connection's.
    void close(beast::error_code& error) {
        closeWhenSent_ = sending_;
        if (!sending_) PlainStream::close(error);
    }

private:
    template <class Buffers, class Handler>
    struct Write final : Sender::Job {
        Write(ServedSocket& socket, const Buffers& bytes, Handler&& then)
            : socket(socket), buffers(bytes), handler(std::move(then)) {
            descriptor = socket.native_handle();
            for (const asio::const_buffer piece : beast::buffers_range_ref(buffers)) {
                if (pieces.size() == pieces.capacity()) break;
                pieces.push_back({const_cast<void*>(piece.data()), piece.size()});
            }
        }

        void done() override {
            socket.sending_ = false;
            beast::error_code ignored;
            if (socket.closeWhenSent_) socket.close(ignored);
            if (sent > 0) return std::move(handler)(beast::error_code(), sent);
            socket.PlainStream::async_write_some(buffers, std::move(handler));
        }

        ServedSocket& socket;
        Buffers buffers;
        Handler handler;
    };

    Sender& sender_;
    bool sending_ = false;
    bool closeWhenSent_ = false;
};

// How Beast ends a WebSocket on this kind of socket. It does so only when no write is under way.
template <class Handler>
void async_teardown(beast::role_type role, ServedSocket& socket, Handler&& handler) {
    beast::websocket::async_teardown(role, static_cast<PlainStream&>(socket), std::forward<Handler>(handler));
}

}  // namespace qorva::server
