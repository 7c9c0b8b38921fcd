/*
 * Splits the hosted instances into lanes, and builds, runs and stops a thread for each lane after
 * the first, which the caller runs. Stores and their threads are made before the lane that uses
 * them, and a lane's index is its place in the list. To shut down, the io_contexts are stopped,
 * their threads joined, and the store threads ended last.
 */
#include "server/host/lanes.h"

#include <sched.h>

#include <algorithm>
#include <ranges>

namespace qorva::server {
namespace {

CoreSettings withInstances(CoreSettings settings, std::vector<std::string> instances) {
    settings.instances = std::move(instances);
    return settings;
}

// The default instance first, and the others taking turns over the lanes.
std::vector<std::vector<std::string>> shares(std::vector<std::string> instances, std::size_t count) {
    std::ranges::stable_partition(instances,
                                  [](const std::string& name) { return name == tree::wire::kDefaultInstance; });
    // There is one lane even for no instances, since home() needs it. With a, b, the default and c
    // over 2 lanes, the first gets the default and b, the second a and c.
    count = std::clamp<std::size_t>(count, 1, std::max<std::size_t>(instances.size(), 1));
    std::vector<std::vector<std::string>> lanes(count);
    for (std::size_t index = 0; index < instances.size(); ++index) lanes[index % count].push_back(instances[index]);
    return lanes;
}

}  // namespace

Lane::Lane(std::size_t index, Store& store, CoreSettings settings, Environment environment, SharedState& shared,
           StoreThread& storeThread)
    : index(index),
      core(store, std::move(settings), std::move(environment), &shared),
      committer(io, core, storeThread) {}

Lanes::Lanes(const Storage& storage, const CoreSettings& settings, const Environment& environment, std::size_t count)
    : shared_(settings.limits.trafficOfAddress(), settings.instances) {
    for (std::vector<std::string>& instances : shares(settings.instances, count)) {
        // A shared store is made once, for the first lane; back() then gives it to the later ones
        // as well.
        if (stores_.empty() || storage.onePerLane) {
            stores_.push_back(storage.open());
            storeThreads_.push_back(std::make_unique<StoreThread>(*stores_.back()));
        }
        lanes_.push_back(std::make_unique<Lane>(lanes_.size(), *stores_.back(),
                                                withInstances(settings, std::move(instances)), environment, shared_,
                                                *storeThreads_.back()));
    }
}

Lanes::~Lanes() {
    for (const auto& lane : lanes_) lane->io.stop();
    join();
    // Their last batches post to the lanes' io_contexts, which must still be there.
    for (const auto& thread : storeThreads_) thread->stop();
}

Lane* Lanes::of(const std::string& instance) {
    const auto found = std::ranges::find_if(lanes_, [&](const auto& lane) { return lane->core.hosts(instance); });
    return found == lanes_.end() ? nullptr : found->get();
}

void Lanes::start() {
    for (const auto& lane : lanes_ | std::views::drop(1)) {
        // Without a guard, run() would return as soon as a lane had nothing to do.
        guards_.emplace_back(lane->io.get_executor());
        threads_.emplace_back([&io = lane->io] { io.run(); });
    }
}

void Lanes::join() {
    guards_.clear();
    for (std::thread& thread : threads_) thread.join();
    // Emptied, so that the destructor's call after an earlier join() finds nothing to wait for.
    threads_.clear();
}

std::size_t Lanes::processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(std::thread::hardware_concurrency(), 1U);
    return std::max(CPU_COUNT(&set), 1);
}

}  // namespace qorva::server
