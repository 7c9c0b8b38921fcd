// The server's port: it hands WebSocket connections to /db/NAME and plain GET requests to the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tree/wire.h"

namespace boost::asio {
class io_context;
}

namespace qorva::server {

class Core;

struct NetworkSettings {
    std::string address = "127.0.0.1";
    std::uint16_t port = tree::wire::kDefaultPort;  // 0 takes a free one.
    std::string certificateFile;                    // With the key: TLS.
    std::string keyFile;
    bool behindProxy = false;  // A proxy does the TLS, and names each client in X-Forwarded-For.
    std::size_t maxConnections = 50'000;
    std::size_t maxConnectionsPerAddress = 1'000;
};

class Network {
public:
    // Throws when it cannot listen, or is asked to do so in the clear beyond loopback.
    Network(boost::asio::io_context& io, Core& core, const NetworkSettings& settings);
    ~Network();

    // Such as "ws://127.0.0.1:47810".
    std::string url() const;
    // The open WebSocket connections.
    std::size_t clients() const;
    void stopAccepting();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace qorva::server
