// What the server takes from the operating system.
#pragma once

#include "server/core/settings.h"

namespace qorva::server {

// The wall clock, and cryptographic randomness.
Environment systemEnvironment();

// Lets the process open as many sockets as the system allows it.
void raiseOpenFileLimit();

}  // namespace qorva::server
