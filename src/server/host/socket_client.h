// One WebSocket connection to an instance. With wss:// the server's certificate is checked against the system's roots.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace boost::asio {
class io_context;
}

namespace qorva::server {

struct InstanceAddress {
    // `server` is ws://HOST[:PORT] or wss://HOST[:PORT], with or without /db/NAME. Throws when it is not.
    InstanceAddress(const std::string& server, const std::string& instance);

    bool isLoopback() const;

    bool secure;
    std::string host;
    std::string port;
    std::string target;
};

class SocketClient {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void(std::string_view message)> received;
        // Also when it never opened.
        std::function<void(const std::string& reason)> ended;
    };

    // Letting go of the client closes it, and no handler is called after that.
    static std::shared_ptr<SocketClient> connect(boost::asio::io_context& io, const InstanceAddress& address,
                                                 Handlers handlers);

    // Only once it has opened.
    virtual void send(std::string message) = 0;

protected:
    ~SocketClient() = default;
};

}  // namespace qorva::server
