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

// Who takes a tie online: the team that took more tricks in the game's last hand. Any seated device may write that
// hand's end, so the tie must not go by the writer. Thirteen tricks leave no tie in tricks; were there one, the
// bidders would take it.
Team onlineTieWinner(PerTeam tricks, Contract contract);

}  // namespace qorva::rules
