#pragma once

#include <optional>

#include "rules/auction.h"
#include "rules/seat.h"
#include "rules/variant.h"

// A team that makes its bid scores the tricks it took. A team that fails loses the bid, and the other team scores
// its own tricks.
namespace qorva::rules {

PerTeam scoreHand(PerTeam totals, Contract contract, PerTeam tricks);

enum class Ending { AllTricks, WinningTotal, LastHand };

struct GameEnd {
    Team winner = 0;
    Ending ending = Ending::LastHand;

    bool operator==(const GameEnd&) const = default;
};

// Whether the hand just scored ends the game. Equal totals after the last hand go to `tieWinner`.
std::optional<GameEnd> gameEnd(const GameRules& rules, PerTeam tricks, PerTeam totals, int handsPlayed, Team tieWinner);

}  // namespace qorva::rules
