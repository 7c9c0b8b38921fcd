// The default instance and two game instances, each a qorva-server of its own, on one PostgreSQL.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "load/postgres.h"
#include "load/server_process.h"

namespace qorva::load {

class Cluster {
public:
    static constexpr std::array kGameInstances{"games1", "games2"};

    Cluster();

    ServerProcess& operator[](const std::string& instance) { return servers_.at(instance).value(); }
    // Kills the process that hosts it, if one does, and keeps its port.
    void start(const std::string& instance);

private:
    Postgres postgres_;
    std::map<std::string, TempFolder> folders_;
    std::map<std::string, std::optional<ServerProcess>> servers_;
};

}  // namespace qorva::load
