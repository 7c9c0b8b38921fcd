/*
 * Runs three server processes on one database. games1 starts first because the others get a copy
 * of its secret, and default last because it is given the addresses of the game instances.
 */
#include "load/cluster.h"

#include <vector>

namespace qorva::load {

Cluster::Cluster() {
    start("games1");
    for (const char* other : {"games2", "default"}) {
        std::filesystem::copy(folders_["games1"].path() / "secret", folders_[other].path());
        start(other);
    }
}

void Cluster::start(const std::string& instance) {
    std::vector<std::string> options{"--instances", instance, "--postgres", postgres_.url()};
    std::optional<ServerProcess>& server = servers_[instance];
    if (server) {
        // A repeated start kills the old process and takes over its port, so addresses already
        // handed to default stay right. The port is read before the stop.
        options.insert(options.end(), {"--port", server->address().port});
        server->stop(SIGKILL);
    }
    if (instance == "default") {
        for (const std::string remote : kGameInstances) {
            options.insert(options.end(), {"--remote", remote + '=' + (*this)[remote].url()});
        }
    }
    server.emplace(folders_[instance].path(), withoutRateLimits(options));
}

}  // namespace qorva::load
