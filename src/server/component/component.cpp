/*
 * Drives the component's parts: each tick publishes the period starts if they changed, then ticks
 * the games before the matchmaker that works with them. A change of the maintenance flag ticks the
 * games at once.
 */
#include "server/component/component.h"

#include "server/component/nodes.h"

namespace qorva::server {

Component::Component(Instances& instances, Environment environment, ComponentSettings settings)
    : context_{.instances = instances,
               .database = instances.defaultInstance(),
               .environment = std::move(environment),
               .settings = settings},
      maintenance_(context_.database.listen(nodes::kMaintenance, [this](const tree::Value& active) {
          // games_ is built after this listener, which works because callbacks do not run inside
          // listen. A missing flag counts as false.
          context_.inMaintenance = active == true;
          games_.tick();
      })) {
    context_.startedAt = context_.now();
    publishPeriodStarts();
}

void Component::tick() {
    publishPeriodStarts();
    games_.tick();
    matchmaker_.tick();
    olderRooms_.tick();
    nameStore_.tick();
}

void Component::publishPeriodStarts() {
    const PeriodStarts starts = PeriodStarts::at(context_.now());
    if (published_ == starts) return;
    // Set before the answer, so ticks meanwhile do not repeat the update; a failure resets it and
    // the next tick tries again.
    published_ = starts;
    context_.database.update(nodes::kPeriodStarts,
                             {{"weekly_timestamp", starts.week}, {"monthly_timestamp", starts.month}},
                             [this](const Reply& reply) {
                                 if (!reply) published_.reset();
                             });
}

}  // namespace qorva::server
