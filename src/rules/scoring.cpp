/*
 * Scores a finished hand and decides whether it ends the game. The totals from scoreHand go on to
 * gameEnd, which tests for a seek, then the winning total, then the number of hands; the first
 * that applies names the winner.
 */
#include "rules/scoring.h"

#include "rules/card.h"

namespace qorva::rules {

PerTeam scoreHand(PerTeam totals, Contract contract, PerTeam tricks) {
    const Team bidders = teamOf(contract.bidder);
    const Team defenders = otherTeam(bidders);
    // On a bid of 8, nine tricks score 9. Six tricks cost the bidders 8 and give the defenders
    // their 7.
    if (tricks[bidders] >= contract.tricks) {
        totals[bidders] += tricks[bidders];
    } else {
        totals[bidders] -= contract.tricks;
        totals[defenders] += tricks[defenders];
    }
    return totals;
}

std::optional<GameEnd> gameEnd(const GameRules& rules, PerTeam tricks, PerTeam totals, int handsPlayed,
                               Team tieWinner) {
    for (const Team team : {1, 0}) {
        if (rules.seekFeatureEnabled && tricks[team] == kHandSize) return GameEnd{team, Ending::AllTricks};
    }
    const ScoringSystem system = rules.scoringSystem();
    for (const Team team : {1, 0}) {
        // A team also wins when the other sinks to minus the winning total. Team 1 is tested
        // first, so it wins if both qualify.
        const bool reached = totals[team] >= rules.wingamevalue() || totals[otherTeam(team)] <= -rules.wingamevalue();
        if (reached && system != ScoringSystem::ONE) return GameEnd{team, Ending::WinningTotal};
    }
    if (system == ScoringSystem::TWENTY_FIVE || handsPlayed < rules.TOTALSHOTS) return std::nullopt;
    // At 12 all, the comparison holds and the tie winner takes the game.
    const bool ahead = totals[tieWinner] >= totals[otherTeam(tieWinner)];
    return GameEnd{ahead ? tieWinner : otherTeam(tieWinner), Ending::LastHand};
}

Team onlineTieWinner(PerTeam tricks, Contract contract) {
    if (tricks[0] == tricks[1]) return teamOf(contract.bidder);
    return tricks[0] > tricks[1] ? 0 : 1;
}

}  // namespace qorva::rules
