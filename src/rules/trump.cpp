/*
 * Tests which suits a bidder may name as trump, and corrects the computer's proposal when it
 * breaks the rule.
 */
#include "rules/trump.h"

#include <algorithm>
#include <iterator>

namespace qorva::rules {
namespace {

std::optional<Suit> strictlyLongest(CardSet cards) {
    const auto length = [cards](Suit suit) { return cards.ofSuit(suit).size(); };
    const Suit longest = std::ranges::max(kSuits, {}, length);
    // Several suits may share the greatest length, and then there is no answer. An empty set ends
    // here too, with all suits at 0.
    if (std::ranges::count(kSuits, length(longest), length) > 1) return std::nullopt;
    return longest;
}

}  // namespace

bool TrumpChoice::ruleAllows(Suit suit) const {
    const int length = hand.ofSuit(suit).size();
    // On a bid of 8, five cards leave 3 and will do for anyone; six leave 2, enough only for the
    // dealer.
    return length >= 1 && length <= 7 && bid - length >= (byDealer ? 2 : 3);
}

bool TrumpChoice::mayName(Suit suit) const {
    const bool noneAllowed = std::ranges::none_of(kSuits, [this](Suit each) { return ruleAllows(each); });
    return noneAllowed ? !hand.ofSuit(suit).empty() : ruleAllows(suit);
}

std::vector<Suit> TrumpChoice::nameable() const {
    std::vector<Suit> suits;
    std::ranges::copy_if(kSuits, std::back_inserter(suits), [this](Suit suit) { return mayName(suit); });
    return suits;
}

Suit TrumpChoice::checktarneeblow(Suit proposal) const {
    // A replacement is tested in its turn only when its suit comes later in this order.
    for (const Suit suit : kSuits) {
        // On a bid of 7 by a non-dealer, a proposal of five cards fails. Beside suits of 4, 3 and
        // 1 it gives way to the four; beside 4, 4 and 0 it stands.
        if (suit == proposal && !ruleAllows(suit)) proposal = strictlyLongest(hand - hand.ofSuit(suit)).value_or(suit);
    }
    return proposal;
}

}  // namespace qorva::rules
