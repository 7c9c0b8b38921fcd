#pragma once

#include <vector>

#include "rules/card.h"

// The bidder may name a suit of which they hold one to seven cards, and only when the bid exceeds its length by
// three, or by two for the dealer.
namespace qorva::rules {

struct TrumpChoice {
    CardSet hand;
    int bid = 0;
    bool byDealer = false;

    bool ruleAllows(Suit suit) const;

    // What a person may choose from. When the rule allows no suit, that is every suit held.
    std::vector<Suit> nameable() const;

    // What the computer names: a proposal against the rule gives way to the strictly longest other suit, and stands
    // when there is none.
    Suit checktarneeblow(Suit proposal) const;
};

}  // namespace qorva::rules
