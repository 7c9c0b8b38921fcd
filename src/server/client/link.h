// The way from a PrivilegedClient to one instance: within this process, or over a socket to another.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qorva::server {

class Core;

class Link {
public:
    class Events {
    public:
        // Connected and privileged, for the first time or again.
        virtual void opened() = 0;
        virtual void received(std::string_view message) = 0;
        // The connection broke; the link is making another.
        virtual void broke() = 0;
        // An attempt to connect failed; the link will try again.
        virtual void unreachable() = 0;

    protected:
        ~Events() = default;
    };

    virtual ~Link() = default;

    virtual void start(Events& events) = 0;
    // Only while open.
    virtual void send(std::string message) = 0;
    // Writes over a link that can break are numbered, so that they can be sent again.
    virtual bool canBreak() const = 0;
};

// To an instance that `core` hosts. Its answers come with the core's commits; it must end before the core does.
std::unique_ptr<Link> localLink(Core& core, std::string instance);

}  // namespace qorva::server
