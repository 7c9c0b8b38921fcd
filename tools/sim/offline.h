#pragma once

#include "sim/game_log.h"
#include "sim/options.h"

namespace qorva::sim {

// Plays a game against the computer through the table scene, to its results view, and answers with its seconds.
double playOfflineGame(std::uint64_t seed, const rules::GameRules& rules, GameLog& log);

bool playOffline(const Options& options);

}  // namespace qorva::sim
