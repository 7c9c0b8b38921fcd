#include "server/host/network.h"

#include <boost/beast/http.hpp>
#include <map>
#include <optional>
#include <set>

#include "server/core/core.h"
#include "server/host/served_socket.h"
#include "server/log.h"

namespace qorva::server {

using asio::ip::tcp;
namespace http = beast::http;

// Shared with the connections, which end only when their last handler does.
struct Network::State : std::enable_shared_from_this<State> {
    State(asio::io_context& io, Core& core, NetworkSettings settings)
        : core(core), settings(std::move(settings)), acceptor(io.get_executor()), retry(io), sender(io) {}

    void accept();
    void serve(PlainStream socket);

    Core& core;
    NetworkSettings settings;
    asio::basic_socket_acceptor<tcp, asio::io_context::executor_type> acceptor;
    asio::steady_timer retry;
    Sender sender;
    std::optional<asio::ssl::context> tls;
    std::size_t connections = 0;
    std::map<std::string, std::size_t> connectionsByAddress;
    std::set<SessionId> sessions;
};

namespace {

constexpr std::string_view kInstancePrefix = "/db/";
// The component and the operator may move far more at once than a player.
constexpr std::size_t kPrivilegedBytes = 256 << 20;

// What limits count by. One subscriber has a whole IPv6 /64.
std::string subscriberOf(const asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    if (address.to_v6().is_v4_mapped()) return make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string();
}

// The last entry is the one that our proxy wrote; a client can forge those before it.
std::optional<asio::ip::address> forwardedFor(const http::fields& fields) {
    std::string_view last;
    for (auto [field, end] = fields.equal_range("X-Forwarded-For"); field != end; ++field) last = field->value();
    beast::error_code error;
    const auto address = asio::ip::make_address(last.substr(last.find_last_of(", ") + 1), error);
    return error ? std::nullopt : std::optional(address);
}

template <class Stream>
class Connection final : public Channel<Stream>, private Peer {
    using Base = Channel<Stream>;
    using Base::buffer_;
    using Base::socket_;

public:
    Connection(Stream stream, std::shared_ptr<Network::State> state, const asio::ip::address& from)
        : Base(std::move(stream)), state_(std::move(state)), from_(from) {}

    void start() {
        ++state_->connections;
        if (!state_->settings.behindProxy && !admit()) return;
        this->endAfter(Base::kHandshakeTime);
        if constexpr (Base::kSecure) {
            socket_.next_layer().async_handshake(asio::ssl::stream_base::server, this->then([this] { readRequest(); }));
        } else {
            readRequest();
        }
    }

private:
    bool admit() {
        address_ = subscriberOf(from_);
        if (++state_->connectionsByAddress[address_] <= state_->settings.maxConnectionsPerAddress) return true;
        this->end("too many connections from this address");
        return false;
    }

    void readRequest() {
        const auto request = std::make_shared<http::request<http::empty_body>>();
        http::async_read(socket_.next_layer(), buffer_, *request, this->then([this, request] { route(*request); }));
    }

    void route(const http::request<http::empty_body>& request) {
        if (state_->settings.behindProxy) {
            from_ = forwardedFor(request).value_or(from_);
            if (!admit()) return;
        }
        const std::string_view target = request.target();
        if (request.method() != http::verb::get) return reply({405, "Only GET\n"});
        if (!beast::websocket::is_upgrade(request)) return reply(state_->core.httpGet(target));

        std::string instance(target.starts_with(kInstancePrefix) ? target.substr(kInstancePrefix.size()) : "");
        if (instance.ends_with('/')) instance.pop_back();
        if (!state_->core.hosts(instance)) return reply({});
        buffer_.clear();
        socket_.async_accept(request, this->then([this, instance] { open(instance); }));
    }

    void reply(const HttpReply& reply) {
        const auto response = std::make_shared<http::response<http::string_body>>();
        response->result(reply.status);
        response->set(http::field::content_type, reply.contentType);
        if (!reply.location.empty()) response->set(http::field::location, reply.location);
        response->keep_alive(false);
        response->body() = reply.body;
        response->prepare_payload();
        http::async_write(socket_.next_layer(), *response, this->then([this, response] { this->end("served"); }));
    }

    void open(const std::string& instance) {
        session_ = state_->core.connect(instance, *this, address_).value();
        state_->sessions.insert(session_);
        socket_.read_message_max(state_->core.settings().limits.messageBytes);
        this->beginMessages();
    }

    std::chrono::milliseconds onMessage(std::string_view message) override {
        const auto pause = state_->core.receive(session_, message);
        const Session* session = state_->core.sessions().find(session_);
        privileged_ = session && session->identity.privileged;
        if (privileged_) socket_.read_message_max(kPrivilegedBytes);
        return pause;
    }

    void onEnd(const std::string& reason) override {
        log(LogLevel::Debug, "connection from " + address_ + " ended: " + reason);
        --state_->connections;
        const auto counted = state_->connectionsByAddress.find(address_);
        if (counted != state_->connectionsByAddress.end() && --counted->second == 0) {
            state_->connectionsByAddress.erase(counted);
        }
        if (state_->sessions.erase(session_) > 0) state_->core.disconnect(session_);
    }

    void send(std::string message) override {
        const std::size_t limit = privileged_ ? kPrivilegedBytes : state_->core.settings().limits.unsentBytes;
        this->unsentBytes_ > limit ? this->end("it does not read") : this->enqueue(std::move(message));
    }

    void close() override { this->closeGently(); }

    std::shared_ptr<Network::State> state_;
    asio::ip::address from_;
    std::string address_;
    SessionId session_ = 0;
    bool privileged_ = false;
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
    if (error || connections >= settings.maxConnections) return;
    socket.set_option(tcp::no_delay(true), error);
    socket.set_option(tcp::socket::keep_alive(true), error);
    ServedSocket served(std::move(socket), sender);
    if (tls) {
        using Secured = asio::ssl::stream<ServedSocket>;
        std::make_shared<Connection<Secured>>(Secured(std::move(served), *tls), shared_from_this(), from)->start();
    } else {
        std::make_shared<Connection<ServedSocket>>(std::move(served), shared_from_this(), from)->start();
    }
}

Network::Network(asio::io_context& io, Core& core, const NetworkSettings& settings)
    : state_(std::make_shared<State>(io, core, settings)) {
    beast::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address(settings.address, error), settings.port);
    if (error) throw std::runtime_error("'" + settings.address + "' is not an IP address");
    if (!settings.certificateFile.empty()) state_->tls = tlsContext(settings);
    if (!endpoint.address().is_loopback() && !state_->tls && !settings.behindProxy) {
        throw std::runtime_error("listening beyond loopback needs --tls-cert and --tls-key, or --behind-proxy");
    }
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.bind(endpoint, error);
    if (!error) state_->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error("cannot listen on port " + std::to_string(settings.port) + ": " + error.message());
    state_->accept();
}

Network::~Network() {
    stopAccepting();
    state_->sender.stop();
    for (const SessionId session : std::exchange(state_->sessions, {})) state_->core.disconnect(session);
}

std::string Network::url() const {
    const tcp::endpoint endpoint = state_->acceptor.local_endpoint();
    std::string host = endpoint.address().is_unspecified() ? "localhost" : endpoint.address().to_string();
    if (host.find(':') != std::string::npos) host = '[' + host + ']';
    return (state_->tls ? "wss://" : "ws://") + host + ':' + std::to_string(endpoint.port());
}

std::size_t Network::clients() const {
    return state_->sessions.size();
}

void Network::stopAccepting() {
    beast::error_code ignored;
    state_->acceptor.close(ignored);
}

}  // namespace qorva::server
