// The server's port: it hands WebSocket connections to /db/NAME to the lane that hosts NAME, and serves plain GET
// requests from the first lane's core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tree/wire.h"

namespace qorva::server {

class Lanes;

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
    // Accepts on the first lane. Throws when it cannot listen, or is asked to do so in the clear beyond loopback.
    Network(Lanes& lanes, const NetworkSettings& settings);
    // Once no lane runs any more.
    ~Network();

    // Such as "ws://127.0.0.1:47810".
    std::string url() const;
    // The open WebSocket connections of a lane; only on that lane's thread.
    std::size_t clients(std::size_t lane) const;
    void stopAccepting();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace qorva::server
