#pragma once

#include "sim/options.h"

namespace qorva::sim {

// Plays games against the computer through the table scene, each to its results view.
bool playOffline(const Options& options);

}  // namespace qorva::sim
