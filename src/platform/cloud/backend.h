// All that the cloud client needs from outside itself. The app gives it real sockets and the system browser;
// the simulator gives it an in-memory link to a server in the same process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/account.h"
#include "platform/cloud/result.h"
#include "platform/engine/subscription.h"

namespace qorva::cloud {

// Carries text messages in order. Destroying it closes it, and no event follows.
class Socket {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(std::string message)> received;
        std::function<void()> closed;  // also when it never opened
    };

    virtual ~Socket() = default;
    virtual void send(const std::string& message) = 0;
};

// It may call back at any time, also from inside the call; the client puts everything off to its next frame.
class Backend {
public:
    virtual ~Backend() = default;

    // `url` is an instance's address, such as "wss://play.example.org/db/default".
    virtual std::unique_ptr<Socket> connect(const std::string& url, Socket::Events events) = 0;

    // Good enough for secrets.
    virtual std::uint64_t randomBits() = 0;

    virtual bool offers(Provider provider) const = 0;
    // Has the user sign in at a provider on offer. Dropping the subscription gives the attempt up.
    virtual Subscription requestCredential(Provider provider, Callback<Credential> done) = 0;
};

}  // namespace qorva::cloud
