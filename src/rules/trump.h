#pragma once

#include <vector>

#include "rules/card.h"

// The bidder may name a suit of which they hold one to seven cards, and only when the bid exceeds its length by at
// least three, or at least two for the dealer.
namespace qorva::rules {

struct TrumpChoice {
    CardSet hand;
    int bid = 0;
    bool byDealer = false;

    // Whether a person may name the suit: the one test that the trump view, the table and the server all make. When
    // the rule allows no suit, a person may name any suit held, so that the hand can go on.
    bool mayName(Suit suit) const;
    // The suits for which `mayName` holds, in suit order.
    std::vector<Suit> nameable() const;

    // What the computer names: a proposal against the rule gives way to the strictly longest other suit, and stands
    // when there is none. That may be a suit that a person could not name.
    Suit checktarneeblow(Suit proposal) const;

private:
    bool ruleAllows(Suit suit) const;
};

}  // namespace qorva::rules
