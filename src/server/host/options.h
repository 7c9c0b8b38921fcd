// The command line of qorva-server.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "server/component/context.h"
#include "server/core/settings.h"
#include "server/host/network.h"
#include "server/log.h"
#include "server/providers/provider.h"
#include "server/services/short_links.h"
#include "tree/value.h"

namespace qorva::server {

struct ServerOptions {
    std::filesystem::path data;
    std::string postgres;  // Empty for SQLite.
    CoreSettings core;
    NetworkSettings network;
    std::map<std::string, std::string> remoteInstances;  // Name to address.
    std::vector<Provider> providers = knownProviders();
    std::string linkDomain = std::string(kDefaultLinkDomain);
    bool withoutComponent = false;
    ComponentSettings component;
    std::size_t threads = 0;  // Lanes, each with a core of its own; 0 is one for each processor.
    LogLevel logLevel = LogLevel::Info;
};

// One request that the operator makes of a running server.
struct OperatorCommand {
    std::filesystem::path data;
    std::string server;  // Empty for the one that runs on `data`.
    std::string instance;
    tree::Object request;
    // No request: only the credential for making some is wanted.
    bool printsToken = false;
};

// An exit status when there is nothing to do but what was printed: help, the version or a mistake.
std::variant<ServerOptions, OperatorCommand, int> parseCommandLine(int argc, char** argv);

}  // namespace qorva::server
