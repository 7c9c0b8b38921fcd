/*
 * Keeps a WebSocket to an instance in another process and reports its state and messages through
 * Events. Each connection starts with a hello and a newly issued privileged token; only when the
 * token is accepted does the link count as open and pass messages on. Any failure ends in drop,
 * which clears the socket, and the ticker dials again when it finds none. So send needs a socket,
 * which exists only between dial and drop.
 */
#include "server/host/remote_link.h"

#include "server/access/tokens.h"
#include "server/host/system.h"
#include "server/host/ticker.h"
#include "server/log.h"
#include "tree/json_text.h"
#include "tree/wire.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;

constexpr int kPingAfterSeconds = 5;
// Counted from the last message, or from the dial while none has come. A silent open link is
// pinged at 5 seconds and dropped at 30; any message in between sets the count back to 0.
constexpr int kDeadAfterSeconds = 30;

class RemoteLink final : public Link {
public:
    RemoteLink(boost::asio::io_context& io, InstanceAddress address, std::string secret)
        : io_(io), address_(std::move(address)), tokens_(std::move(secret)) {}

    void start(Events& events) override {
        events_ = &events;
        dial();
    }
    void send(std::string message) override { socket_->send(std::move(message)); }
    bool canBreak() const override { return true; }

private:
    void dial() {
        silentSeconds_ = 0;
        socket_ = SocketClient::connect(io_, address_,
                                        {.opened = [this] { greet(); },
                                         .received = [this](std::string_view message) { receive(message); },
                                         .ended = [this](const std::string& reason) { drop(reason); }});
    }

    // The link's own requests count downwards, clear of the client's.
    void ask(tree::Object request) {
        // The count goes on across reconnects: the first connection uses -1 for hello and -2 for
        // auth, and the next starts lower.
        request["id"] = --lastId_;
        send(tree::serialise(request));
    }

    void greet() {
        ask(wire::hello(client_));
        ask(wire::auth(tokens_.issue({.privileged = true}, environment_.now())));
    }

    void receive(std::string_view message) {
        silentSeconds_ = 0;
        if (open_) return events_->received(message);
        const tree::Value answer = tree::parse(message).value_or(nullptr);
        if (wire::errorOf(answer)) return drop("it does not take our token; the secret or the clock differs");
        // Only the answer to auth opens the link. Its id is still lastId_, because no ping is sent
        // before the link is open; the answer to hello carries the id before it and is passed
        // over.
        if (tree::child(answer, "id") != lastId_) return;
        open_ = true;
        reported_ = false;
        events_->opened();
    }

    void drop(const std::string& reason) {
        // Dialling is tried again every second, so an outage is logged once. The flag is cleared
        // when the link next opens.
        if (!std::exchange(reported_, true)) {
            log(LogLevel::Warning,
                "no link to " + address_.host + ':' + address_.port + address_.target + ": " + reason);
        }
        socket_.reset();
        // A link that had been open broke; one that never got that far was unreachable.
        std::exchange(open_, false) ? events_->broke() : events_->unreachable();
    }

    void everySecond() {
        if (!socket_) return dial();
        if (++silentSeconds_ >= kDeadAfterSeconds) return drop("no answer");
        if (open_ && silentSeconds_ == kPingAfterSeconds) ask({{"op", "ping"}});
    }

    boost::asio::io_context& io_;
    InstanceAddress address_;
    Tokens tokens_;
    Environment environment_ = systemEnvironment();
    std::string client_ = environment_.randomKey(20);
    Events* events_ = nullptr;
    std::shared_ptr<SocketClient> socket_;
    Ticker ticker_{io_, std::chrono::seconds(1), [this] { everySecond(); }};
    std::int64_t lastId_ = 0;
    int silentSeconds_ = 0;
    bool open_ = false;
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<Link> remoteLink(boost::asio::io_context& io, const InstanceAddress& address, std::string secret) {
    if (!address.secure && !address.isLoopback()) {
        throw std::runtime_error("a server beyond loopback is reached by wss:// only: " + address.host);
    }
    return std::make_unique<RemoteLink>(io, address, std::move(secret));
}

}  // namespace qorva::server
