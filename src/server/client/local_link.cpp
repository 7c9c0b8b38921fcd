/*
 * Joins a client to an instance in the same process: sending calls straight into the core, and
 * what the core sends back passes through an inbox to the client's events. The session lasts as
 * long as the link.
 */
#include "server/client/link.h"
#include "server/core/core.h"

namespace qorva::server {
namespace {

class LocalLink final : public Link {
public:
    LocalLink(Core& core, const std::string& instance)
        : core_(core), session_(core.connect(instance, inbox_, "local", {.privileged = true}).value()) {}
    ~LocalLink() override { core_.disconnect(session_); }

    void start(Events& events) override {
        // Set before opened(), during which the client may already send and be answered through
        // the inbox.
        inbox_.events = &events;
        events.opened();
    }
    void send(std::string message) override { core_.receive(session_, message); }
    bool canBreak() const override { return false; }

private:
    struct Inbox final : Peer {
        void send(std::string message) override { events->received(message); }
        void close() override { events->broke(); }
        Events* events = nullptr;
    };

    Core& core_;
    Inbox inbox_;
    SessionId session_;
};

}  // namespace

std::unique_ptr<Link> localLink(Core& core, std::string instance) {
    return std::make_unique<LocalLink>(core, instance);
}

}  // namespace qorva::server
