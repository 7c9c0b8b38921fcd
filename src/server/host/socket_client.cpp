#include "server/host/socket_client.h"

#include <boost/asio/connect.hpp>

#include "server/host/channel.h"

namespace qorva::server {
namespace {

using asio::ip::tcp;

template <class Stream>
class Dialler final : public Channel<Stream>, public SocketClient {
    using Base = Channel<Stream>;
    using Base::socket_;

public:
    Dialler(Stream stream, InstanceAddress address, Handlers handlers)
        : Base(std::move(stream)),
          resolver_(socket_.get_executor()),
          address_(std::move(address)),
          handlers_(std::move(handlers)) {}

    void start() {
        this->endAfter(Base::kHandshakeTime);
        resolver_.async_resolve(
            address_.host, address_.port, this->then([this](const tcp::resolver::results_type& found) {
                asio::async_connect(beast::get_lowest_layer(socket_), found, this->then([this] { secure(); }));
            }));
    }

    // The flag goes up before end(), because onEnd() reads it to decide whether the owner still
    // hears of the end.
    void abandon() {
        abandoned_ = true;
        this->end("abandoned");
    }

    void send(std::string message) override { this->enqueue(std::move(message)); }

private:
    void secure() {
        beast::error_code ignored;
        beast::get_lowest_layer(socket_).set_option(tcp::no_delay(true), ignored);
        if constexpr (Base::kSecure) {
            TlsStream& tls = socket_.next_layer();
            // Names the host in the TLS greeting, so that a server with several hosts can pick the
            // right certificate. It checks nothing by itself.
            SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // verify_peer alone accepts a trusted certificate of whatever host; this callback also
            // requires that it was issued for the host we dialled.
            tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
            tls.async_handshake(asio::ssl::stream_base::client, this->then([this] { upgrade(); }));
        } else {
            upgrade();
        }
    }

    void upgrade() {
        // Zero lifts Beast's default limit on the size of an incoming message, which would
        // otherwise fail the read of a larger one.
        socket_.read_message_max(0);
        socket_.async_handshake(address_.host + ':' + address_.port, address_.target, this->then([this] {
            this->beginMessages();
            handlers_.opened();
        }));
    }

    std::chrono::milliseconds onMessage(std::string_view message) override {
        handlers_.received(message);
        return {};
    }

    void onEnd(const std::string& reason) override {
        if (!abandoned_) handlers_.ended(reason);
    }

    tcp::resolver resolver_;
    InstanceAddress address_;
    Handlers handlers_;
    bool abandoned_ = false;
};

template <class Stream>
std::shared_ptr<SocketClient> dial(Stream stream, const InstanceAddress& address, SocketClient::Handlers handlers) {
    const auto dialler = std::make_shared<Dialler<Stream>>(std::move(stream), address, std::move(handlers));
    dialler->start();
    // This pointer has a count of its own. Its deleter holds the dialler, so the object lives at
    // least until the last owner lets go, and is then told to close instead of being deleted
    // outright.
    return {dialler.get(), [dialler](SocketClient*) { dialler->abandon(); }};
}

}  // namespace

InstanceAddress::InstanceAddress(const std::string& server, const std::string& instance)
    : secure(server.starts_with("wss://")) {
    const bool hasScheme = secure || server.starts_with("ws://");
    const std::string rest = hasScheme ? server.substr(server.find("//") + 2) : "";
    const std::string authority = rest.substr(0, rest.find('/'));
    target = rest.size() > authority.size() + 1 ? rest.substr(authority.size()) : "/db/" + instance;

    // In a bare IPv6 address the last colon is part of the address: "[::1]" has no port, while
    // "[::1]:90" splits into "[::1]" and "90".
    const std::size_t colon = authority.ends_with(']') ? std::string::npos : authority.rfind(':');
    host = authority.substr(0, colon);
    port = colon != std::string::npos ? authority.substr(colon + 1) : secure ? "443" : "80";
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // An address without either scheme also ends here, since `rest` and thus the host are then
    // empty.
    if (host.empty() || port.empty()) throw std::runtime_error("'" + server + "' is not a ws:// or wss:// address");
}

bool InstanceAddress::isLoopback() const {
    beast::error_code notAnAddress;
    // A host name that is no address parses to the unspecified address, which is not loopback, so
    // the answer is false without an exception.
    return host == "localhost" || asio::ip::make_address(host, notAnAddress).is_loopback();
}

std::shared_ptr<SocketClient> SocketClient::connect(asio::io_context& io, const InstanceAddress& address,
                                                    Handlers handlers) {
    PlainStream socket(io.get_executor());
    if (!address.secure) return dial(std::move(socket), address, std::move(handlers));
    asio::ssl::context context(asio::ssl::context::tls_client);  // The stream keeps what it needs of it.
    context.set_default_verify_paths();
    return dial(TlsStream(std::move(socket), context), address, std::move(handlers));
}

}  // namespace qorva::server
