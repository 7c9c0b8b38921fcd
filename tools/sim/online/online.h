#pragma once

#include "sim/options.h"

namespace qorva::sim {

// Plays games on one to four devices and the server, each game to the results view of every device that stays.
bool playOnline(const Options& options);

}  // namespace qorva::sim
