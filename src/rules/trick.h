#pragma once

#include <optional>
#include <vector>

#include "rules/card.h"

// The bidder opens the hand with a trump when holding one; every later lead is free. The others follow suit when
// they can. The highest trump takes the trick, or without one the highest card of the led suit, and leads the next.
namespace qorva::rules {

struct Play {
    Seat seat = 0;
    Card card;

    bool operator==(const Play&) const = default;
};

struct Trick {
    // In the order played.
    std::vector<Play> plays;

    bool empty() const { return plays.empty(); }
    int size() const { return static_cast<int>(plays.size()); }
    bool complete() const { return size() == kSeatCount; }
    CardSet cards() const;
    std::optional<Card> cardOf(Seat seat) const;

    // These two need at least one card on the table.
    Suit ledSuit() const { return plays.front().card.suit; }
    Play winner(Suit trump) const;

    bool operator==(const Trick&) const = default;
};

bool opensHand(CardSet hand, const Trick& trick);

// The cards that may be played: the led suit when held, and a trump to open the hand.
CardSet legalCards(CardSet hand, const Trick& trick, Suit trump);

}  // namespace qorva::rules
