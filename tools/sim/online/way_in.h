// How the simulated people get to their table.
#pragma once

#include "harness/online_party.h"

namespace qorva::sim {

// Gets the phones, on which nothing is open yet, into one game. Their tables may still be opening.
OnlineParty enterGame(World& world, const std::vector<Phone*>& phones, const rules::GameRules& rules);

// Takes a phone that has just been switched on again back to its game. The server is running.
void returnToGame(const OnlineParty& party, Phone& phone);

}  // namespace qorva::sim
