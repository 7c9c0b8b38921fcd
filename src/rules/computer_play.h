#pragma once

#include "rules/dice.h"
#include "rules/hand_state.h"

namespace qorva::rules {

// The computer's card, for a computer seat or for a person whose time ran out. It looks into every hand at the table,
// and its card is always legal. The hand needs a contract and a trump, and the seat a card.
Card choosecardforplayer(const HandState& state, Seat seat, const Dice& dice);

}  // namespace qorva::rules
