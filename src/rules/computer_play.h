#pragma once

#include <functional>

#include "rules/dice.h"
#include "rules/hand_state.h"

namespace qorva::rules {

// What the choice has to tell the developer log: its procedure gave no card, so it took the hand's lowest (an opening
// lead without a trump), or it ruffs.
enum class CardRemark { NoCard, Ruffs };
using CardRemarks = std::function<void(CardRemark)>;

// The computer's card, for a computer seat or for a person whose time ran out. It looks into every hand at the table,
// and its card is always legal. The hand needs a contract and a trump, and the seat a card.
Card choosecardforplayer(const HandState& state, Seat seat, const Dice& dice, const CardRemarks& remarks = {});

}  // namespace qorva::rules
