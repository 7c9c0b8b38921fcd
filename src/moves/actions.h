// The moves of an online game, each built from the node that it answers. A move carries that node's step, and so
// can land on no other.
#pragma once

#include "moves/action.h"
#include "moves/game_node.h"

namespace qorva::moves {

class Actions {
public:
    Actions(const GameNode& node, const SeatIds& ids) : node_(node), ids_(ids) {}

    // The moves of the seat whose turn it is; `computer` marks one made on a time-out.
    // A bid that the auction does not allow is a pass.
    Action bid(rules::Call call, bool computer) const;
    Action trump(rules::Suit suit, bool computer) const;
    Action card(rules::Card card, bool computer) const;

    // The moves that belong to no seat, which every device writes.
    Action startGame() const;
    Action closeAuction() const;
    Action endTrick() const;
    // After the thirteenth trick, or when all have passed. The seat in `named` decides nothing.
    Action newRound(const rules::Hands& deal, rules::Seat named) const;

private:
    Action by(rules::Seat seat, std::string type, bool computer) const;
    std::string actionNo(int place) const { return getActionNo(node_.shot, node_.hand.round, place); }

    const GameNode& node_;
    const SeatIds& ids_;
};

}  // namespace qorva::moves
