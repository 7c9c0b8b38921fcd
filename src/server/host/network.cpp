/*
 * Accepts TCP connections on the first lane, reads one HTTP request from each, and either answers
 * it there or moves the socket to the lane of the instance it names. An Opening carries a
 * connection through the optional TLS handshake and the request; a Connection then speaks
 * WebSocket with that lane's core. Both share the State, whose counts are guarded by a mutex and
 * whose session sets belong to one lane each. A connection is counted by enter() and admit(), and
 * leave() takes it off again, called by whichever of the two classes holds it at the end.
 */
#include "server/host/network.h"

#include <openssl/ssl.h>

#include <boost/asio/post.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "server/core/core.h"
#include "server/host/channel.h"
#include "server/host/lanes.h"
#include "server/log.h"

namespace qorva::server {

using asio::ip::tcp;
namespace http = beast::http;

// Shared with the connections, which end only when their last handler does.
struct Network::State : std::enable_shared_from_this<State> {
    // The vector of sets gets its full size here and keeps it, so lanes can each work on their own
    // set without a lock.
    State(Lanes& lanes, NetworkSettings settings)
        : lanes(lanes),
          settings(std::move(settings)),
          acceptor(lanes.home().io.get_executor()),
          retry(lanes.home().io),
          sessions(lanes.all().size()) {}

    void accept();
    void serve(PlainStream socket);

    // Across all lanes.
    bool enter() {
        const std::lock_guard lock(mutex);
        if (connections >= settings.maxConnections) return false;
        ++connections;
        return true;
    }
    bool admit(const std::string& address) {
        const std::lock_guard lock(mutex);
        // A refused address is counted as well, because its end() calls leave(). With a limit of 2
        // the third connection raises the count to 3, is refused, and brings it back to 2.
        return ++connectionsByAddress[address] <= settings.maxConnectionsPerAddress;
    }
    void leave(const std::string& address) {
        const std::lock_guard lock(mutex);
        --connections;
        // A connection that ended before admit() has an empty address and no entry here; only the
        // total goes down for it.
        const auto counted = connectionsByAddress.find(address);
        if (counted != connectionsByAddress.end() && --counted->second == 0) connectionsByAddress.erase(counted);
    }

    Lanes& lanes;
    NetworkSettings settings;
    asio::basic_socket_acceptor<tcp, asio::io_context::executor_type> acceptor;
    asio::steady_timer retry;
    std::optional<asio::ssl::context> tls;
    std::mutex mutex;
    std::size_t connections = 0;
    std::map<std::string, std::size_t> connectionsByAddress;
    // Each lane's, touched only on its thread.
    std::vector<std::set<SessionId>> sessions;
};

namespace {

using Secured = TlsStream;

constexpr std::string_view kInstancePrefix = "/db/";
// The component and the operator may move far more at once than a player.
constexpr std::size_t kPrivilegedBytes = 256 << 20;
constexpr std::chrono::seconds kHandshakeTime{10};

// What limits count by. One subscriber has a whole IPv6 /64.
std::string subscriberOf(const asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    // Mapped IPv4 addresses all begin with eight zero bytes, so without this line every one of
    // them would share a single count.
    if (address.to_v6().is_v4_mapped()) return make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    auto bytes = address.to_v6().to_bytes();
    // Of 16 bytes the first 8, the /64, stay; addresses that differ only in the rest count as one.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string();
}

// The last entry is the one that our proxy wrote; a client can forge those before it.
std::optional<asio::ip::address> forwardedFor(const http::fields& fields) {
    std::string_view last;
    for (auto [field, end] = fields.equal_range("X-Forwarded-For"); field != end; ++field) last = field->value();
    beast::error_code error;
    // "a, b" is cut after its last comma or space, leaving "b". With neither, find_last_of() gives
    // npos, and npos + 1 wraps to 0, which keeps the whole text. A missing header leaves an empty
    // text, which is no address.
    const auto address = asio::ip::make_address(last.substr(last.find_last_of(", ") + 1), error);
    return error ? std::nullopt : std::optional(address);
}

// A connection moves to its lane between its request and the WebSocket handshake, when nothing is under way on it.
std::optional<PlainStream> handOver(PlainStream& socket, Lane& lane) {
    beast::error_code error;
    const tcp protocol = socket.local_endpoint(error).protocol();
    if (error) return std::nullopt;
    // release() takes the descriptor out of the old io_context without closing it; the new socket
    // then owns it under the lane's.
    const int descriptor = socket.release(error);
    if (error) return std::nullopt;
    return PlainStream(lane.io.get_executor(), protocol, descriptor);
}

// The TLS session goes along. A client does not write before the server has answered its upgrade, so nothing that
// it sent is left behind; should it have, the connection ends.
std::optional<Secured> handOver(Secured& stream, Lane& lane) {
    SSL* session = stream.native_handle();
    // Counts the bytes already decrypted and those still encrypted; either would stay in the old
    // stream's buffers.
    if (SSL_pending(session) > 0 || BIO_ctrl_pending(SSL_get_rbio(session)) > 0) return std::nullopt;
    auto socket = handOver(stream.next_layer(), lane);
    if (!socket) return std::nullopt;
    // The old stream frees its hold on the session when it ends; this one keeps it.
    SSL_up_ref(session);
    return std::optional<Secured>(std::in_place, std::move(*socket), session);
}

// A WebSocket on the lane of its instance.
template <class Stream>
class Connection final : public Channel<Stream>, private Peer {
    using Base = Channel<Stream>;
    using Base::socket_;

public:
    Connection(Stream stream, std::shared_ptr<Network::State> state, Lane& lane, std::string address)
        : Base(std::move(stream)), state_(std::move(state)), lane_(lane), address_(std::move(address)) {}

    void start(const http::request<http::empty_body>& request, std::string instance) {
        this->endAfter(kHandshakeTime);
        socket_.async_accept(request, this->then([this, instance = std::move(instance)] { open(instance); }));
    }

private:
    Core& core() { return lane_.core; }

    void open(const std::string& instance) {
        session_ = core().connect(instance, *this, address_).value();
        state_->sessions[lane_.index].insert(session_);
        socket_.read_message_max(core().settings().limits.messageBytes);
        this->beginMessages();
    }

    std::chrono::milliseconds onMessage(std::string_view message) override {
        const auto pause = core().receive(session_, message);
        const Session* session = core().sessions().find(session_);
        privileged_ = session && session->identity.privileged;
        if (privileged_) socket_.read_message_max(kPrivilegedBytes);
        return pause;
    }

    void onEnd(const std::string& reason) override {
        log(LogLevel::Debug, "connection from " + address_ + " ended: " + reason);
        state_->leave(address_);
        // Nothing is erased when the handshake failed before open(), or when ~Network() has
        // emptied the set and disconnected the session itself; the core then gets no second call.
        if (state_->sessions[lane_.index].erase(session_) > 0) core().disconnect(session_);
    }

    void send(std::string message) override {
        const std::size_t limit = privileged_ ? kPrivilegedBytes : core().settings().limits.unsentBytes;
        // The check is on what was queued before, so a single message may go over the limit; the
        // next one ends the connection if the peer has still not read.
        this->unsentBytes_ > limit ? this->end("it does not read") : this->enqueue(std::move(message));
    }

    void close() override { this->closeGently(); }

    std::shared_ptr<Network::State> state_;
    Lane& lane_;
    std::string address_;
    SessionId session_ = 0;
    bool privileged_ = false;
};

// A new connection, on the first lane, until its request has been read: it is served there, or handed to the lane
// of the instance that it names.
template <class Stream>
class Opening final : public std::enable_shared_from_this<Opening<Stream>> {
public:
    static constexpr bool kSecure = std::is_same_v<Stream, Secured>;

    Opening(Stream stream, std::shared_ptr<Network::State> state, const asio::ip::address& from)
        : stream_(std::move(stream)), state_(std::move(state)), from_(from), timer_(stream_.get_executor()) {}

    void start() {
        // Without a proxy the socket's address is the client's, and is counted before any work is
        // spent on TLS. Behind one it is the proxy's, so counting waits for route().
        if (!state_->settings.behindProxy && !admit()) return;
        // One deadline covers the TLS handshake, the request and a plain HTTP reply; only a
        // handover or end() cancels it.
        timer_.expires_after(kHandshakeTime);
        timer_.async_wait([self = this->shared_from_this()](beast::error_code cancelled) {
            if (!cancelled) self->end("timed out");
        });
        if constexpr (kSecure) {
            stream_.async_handshake(asio::ssl::stream_base::server, then([this] { readRequest(); }));
        } else {
            readRequest();
        }
    }

private:
    template <class Next>
    auto then(Next next) {
        return [self = this->shared_from_this(), next = std::move(next)](beast::error_code error, auto&&...) {
            if (error) return self->end(error.message());
            // A handler can already be queued when the timer ends the connection; it must not go
            // on with a closed stream.
            if (!self->ended_) next();
        };
    }

    bool admit() {
        address_ = subscriberOf(from_);
        if (state_->admit(address_)) return true;
        end("too many connections from this address");
        return false;
    }

    void readRequest() {
        http::async_read(stream_, buffer_, *request_, then([this] { route(); }));
    }

    void route() {
        if (state_->settings.behindProxy) {
            from_ = forwardedFor(*request_).value_or(from_);
            if (!admit()) return;
        }
        const std::string_view target = request_->target();
        if (request_->method() != http::verb::get) return reply({405, "Only GET\n"});
        if (!beast::websocket::is_upgrade(*request_)) return reply(state_->lanes.home().core.httpGet(target));

        // /db/alpha/ names alpha, and so does /db/alpha. A path without the prefix gives an empty
        // name.
        std::string instance(target.starts_with(kInstancePrefix) ? target.substr(kInstancePrefix.size()) : "");
        if (instance.ends_with('/')) instance.pop_back();
        Lane* lane = state_->lanes.of(instance);
        if (!lane) return reply({});
        timer_.cancel();
        auto moved = &lane->io == &stream_.get_executor().context() ? std::optional<Stream>(std::move(stream_))
                                                                    : handOver(stream_, *lane);
        if (!moved) return end("it wrote before its upgrade was answered");
        // Set without end(), so leave() is not called; a timeout that is already queued then does
        // nothing either.
        ended_ = true;  // The connection is the lane's now, and counted there.
        // The Connection is made inside the posted task, so that it touches the lane's core and
        // session set on the lane's thread from the start.
        asio::post(lane->io, [state = state_, lane, stream = std::make_shared<Stream>(std::move(*moved)),
                              request = request_, instance = std::move(instance), address = address_]() mutable {
            std::make_shared<Connection<Stream>>(std::move(*stream), std::move(state), *lane, std::move(address))
                ->start(*request, std::move(instance));
        });
    }

    void reply(const HttpReply& reply) {
        const auto response = std::make_shared<http::response<http::string_body>>();
        response->result(reply.status);
        response->set(http::field::content_type, reply.contentType);
        if (!reply.location.empty()) response->set(http::field::location, reply.location);
        response->keep_alive(false);
        response->body() = reply.body;
        response->prepare_payload();
        http::async_write(stream_, *response, then([this, response] { end("served"); }));
    }

    void end(const std::string& reason) {
        // Only the first reason counts; a second pass would call leave() twice.
        if (std::exchange(ended_, true)) return;
        log(LogLevel::Debug, "connection from " + address_ + " ended: " + reason);
        beast::error_code ignored;
        // Closing makes pending operations complete with an error, and their handlers then let the
        // object go.
        beast::get_lowest_layer(stream_).close(ignored);
        timer_.cancel();
        state_->leave(address_);
    }

    Stream stream_;
    std::shared_ptr<Network::State> state_;
    asio::ip::address from_;
    std::string address_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::shared_ptr<http::request<http::empty_body>> request_ = std::make_shared<http::request<http::empty_body>>();
    bool ended_ = false;
};

asio::ssl::context tlsContext(const NetworkSettings& settings) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    beast::error_code error;
    context.use_certificate_chain_file(settings.certificateFile, error);
    if (!error) context.use_private_key_file(settings.keyFile, asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("cannot use the TLS certificate and key: " + error.message());
    return context;
}

}  // namespace

void Network::State::accept() {
    acceptor.async_accept([self = shared_from_this()](beast::error_code error, PlainStream socket) {
        // stopAccepting() closes the acceptor, which ends this chain of handlers and their hold on
        // the State.
        if (!self->acceptor.is_open()) return;
        if (!error) {
            self->serve(std::move(socket));
            return self->accept();
        }
        // Out of file descriptors, most likely; trying again at once would only spin.
        log(LogLevel::Warning, "cannot accept a connection: " + error.message());
        self->retry.expires_after(std::chrono::milliseconds(200));
        self->retry.async_wait([self](beast::error_code) { self->accept(); });
    });
}

void Network::State::serve(PlainStream socket) {
    beast::error_code error;
    const asio::ip::address from = socket.remote_endpoint(error).address();
    // enter() comes last, so a socket with no remote endpoint is not counted. When refused, the
    // socket closes as it goes out of scope, with no reply.
    if (error || !enter()) return;
    socket.set_option(tcp::no_delay(true), error);
    socket.set_option(tcp::socket::keep_alive(true), error);
    if (tls) {
        std::make_shared<Opening<Secured>>(Secured(std::move(socket), *tls), shared_from_this(), from)->start();
    } else {
        std::make_shared<Opening<PlainStream>>(std::move(socket), shared_from_this(), from)->start();
    }
}

Network::Network(Lanes& lanes, const NetworkSettings& settings) : state_(std::make_shared<State>(lanes, settings)) {
    beast::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address(settings.address, error), settings.port);
    if (error) throw std::runtime_error("'" + settings.address + "' is not an IP address");
    if (!settings.certificateFile.empty()) state_->tls = tlsContext(settings);
    if (!endpoint.address().is_loopback() && !state_->tls && !settings.behindProxy) {
        throw std::runtime_error("listening beyond loopback needs --tls-cert and --tls-key, or --behind-proxy");
    }
    state_->acceptor.open(endpoint.protocol());
    // Lets a restarted server bind while connections of the last run still linger in TIME_WAIT; it
    // must be set before bind().
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.bind(endpoint, error);
    if (!error) state_->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error("cannot listen on port " + std::to_string(settings.port) + ": " + error.message());
    state_->accept();
}

// Works on every lane's set and core from the calling thread, so no other thread may be running a
// lane by then. exchange() empties each set first, so an onEnd() called during or after the loop
// finds nothing to erase.
Network::~Network() {
    stopAccepting();
    for (const auto& lane : state_->lanes.all()) {
        for (const SessionId session : std::exchange(state_->sessions[lane->index], {})) {
            lane->core.disconnect(session);
        }
    }
}

std::string Network::url() const {
    // Asks the socket, not the settings: with port 0 the system picks the port, and this shows the
    // one picked.
    const tcp::endpoint endpoint = state_->acceptor.local_endpoint();
    std::string host = endpoint.address().is_unspecified() ? "localhost" : endpoint.address().to_string();
    if (host.find(':') != std::string::npos) host = '[' + host + ']';
    return (state_->tls ? "wss://" : "ws://") + host + ':' + std::to_string(endpoint.port());
}

// Takes no lock, so it must run on that lane's thread, or when the lane is at rest.
std::size_t Network::clients(std::size_t lane) const {
    return state_->sessions[lane].size();
}

void Network::stopAccepting() {
    beast::error_code ignored;
    state_->acceptor.close(ignored);
}

}  // namespace qorva::server
