/*
 * Carries messages between two lanes' threads by posting tasks to each other's io_context. What
 * home sends runs against the other lane's core, and that core's answers come back through the
 * Crossing to home's Events. Each task holds the Crossing by shared_ptr, so it outlives the link
 * until the last task has run.
 */
#include "server/host/lane_link.h"

#include <boost/asio/post.hpp>
#include <optional>

#include "server/host/lanes.h"

namespace qorva::server {
namespace {

using boost::asio::post;

// Shared by the link and the messages on their way; each field belongs to one of the two threads.
struct Crossing final : Peer, std::enable_shared_from_this<Crossing> {
    Crossing(Lane& home, Lane& there, std::string instance) : home(home), there(there), instance(std::move(instance)) {}

    // There: the core answers.
    void send(std::string message) override {
        post(home.io, [self = shared_from_this(), message = std::move(message)] {
            // The link may have ended while this was on its way; events is then null and the
            // message is dropped.
            if (self->events) self->events->received(message);
        });
    }
    void close() override {
        // With the session forgotten, later sends are dropped and the link's end does not
        // disconnect it a second time.
        session.reset();
        post(home.io, [self = shared_from_this()] {
            if (self->events) self->events->broke();
        });
    }

    Lane& home;
    Lane& there;
    const std::string instance;
    std::optional<SessionId> session;  // There's.
    Link::Events* events = nullptr;    // Home's.
};

class LaneLink final : public Link {
public:
    LaneLink(Lane& home, Lane& there, std::string instance)
        : crossing_(std::make_shared<Crossing>(home, there, std::move(instance))) {}

    ~LaneLink() override {
        crossing_->events = nullptr;
        // This task keeps the Crossing alive until the core, which was handed it as a plain Peer,
        // has let the session go.
        post(crossing_->there.io, [crossing = crossing_] {
            if (crossing->session) crossing->there.core.disconnect(*std::exchange(crossing->session, {}));
        });
    }

    void start(Events& events) override {
        crossing_->events = &events;
        post(crossing_->there.io, [crossing = crossing_] {
            Core& core = crossing->there.core;
            crossing->session = core.connect(crossing->instance, *crossing, "local", {.privileged = true});
        });
        // What is sent from now on arrives after the connection is made.
        events.opened();
    }

    void send(std::string message) override {
        post(crossing_->there.io, [crossing = crossing_, message = std::move(message)] {
            if (crossing->session) crossing->there.core.receive(*crossing->session, message);
        });
    }

    bool canBreak() const override { return false; }

private:
    std::shared_ptr<Crossing> crossing_;
};

}  // namespace

std::unique_ptr<Link> laneLink(Lane& home, Lane& there, std::string instance) {
    return std::make_unique<LaneLink>(home, there, std::move(instance));
}

}  // namespace qorva::server
