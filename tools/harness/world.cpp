/*
 * Moves the clock, the server and the phones forward together in fixed frames. Within a frame
 * messages go to the server first, then the server works, then its messages go back, so a question
 * and its answer can share a frame.
 */
#include "harness/world.h"

#include <QCoreApplication>

namespace qorva::sim {
namespace {

// No event loop runs here, so what the scenes left for "soon" is done by hand.
void runPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // Without an event loop the call above leaves deferred deletions alone, so they are asked for
    // by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

World::World(std::uint64_t seed, double frameSeconds)
    : frameSeconds_(frameSeconds), random_(seed), server_(clock_, random_()) {}

World::~World() {
    // Phones go while the server and clock still exist.
    phones_.clear();
    runPostedEvents();
}

Phone& World::addPhone(Settings settings) {
    // A deque keeps earlier references valid when it grows at the end.
    return phones_.emplace_back(*this, std::move(settings));
}

void World::step() {
    clock_.advance(frameSeconds_);
    for (Phone& phone : phones_) phone.link().carryToServer();
    server_.step();
    for (Phone& phone : phones_) {
        phone.link().carryToPhone();
        if (phone.running()) phone.device().clock().advance(frameSeconds_);
    }
    runPostedEvents();
}

void World::run(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool World::runUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the time, so one that already holds costs no frame. The
    // tolerance keeps rounding from adding a frame.
    for (const double end = now() + limit - kTimeTolerance; !condition(); step()) {
        if (now() >= end) return false;
    }
    return true;
}

}  // namespace qorva::sim
