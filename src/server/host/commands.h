// The operator's commands: one privileged request to a running server, made with the secret in its data folder.
#pragma once

#include "server/host/options.h"

namespace qorva::server {

// Prints what the answer holds. Throws when the request fails.
void run(const OperatorCommand& command);

}  // namespace qorva::server
