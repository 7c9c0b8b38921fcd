// The server as a process: the core with its storage, its port and its services.
#pragma once

#include "server/host/options.h"

namespace qorva::server {

// Prints "listening on URL" when it is ready, and serves until SIGTERM, SIGINT or the idle time is up.
// Throws when it cannot start.
void run(const ServerOptions& options);

}  // namespace qorva::server
