/*
 * Keeps one privileged client for each instance name, starting with local links to the core's own
 * instances, and derives from the names where new games go.
 */
#include "server/client/instances.h"

#include "server/core/core.h"

namespace qorva::server {

Instances::Instances(Core& core) {
    for (const std::string& name : core.settings().instances) add(name, localLink(core, name));
}

void Instances::add(const std::string& name, std::unique_ptr<Link> link) {
    // A name already present keeps its client. Adding others moves no map entry, so pointers from
    // find stay valid.
    clients_.try_emplace(name, std::move(link));
}

PrivilegedClient* Instances::find(const std::string& name) {
    const auto found = clients_.find(name);
    return found == clients_.end() ? nullptr : &found->second;
}

std::vector<std::string> Instances::gameInstances() const {
    std::vector<std::string> names;
    for (const auto& entry : clients_) names.push_back(entry.first);
    return gameInstancesAmong(std::move(names));
}

std::vector<std::string> gameInstancesAmong(std::vector<std::string> names) {
    if (names.size() > 1) std::erase(names, std::string(tree::wire::kDefaultInstance));
    return names;
}

}  // namespace qorva::server
