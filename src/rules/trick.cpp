/*
 * Decides which cards may be played to a trick and which card takes it.
 */
#include "rules/trick.h"

#include <algorithm>
#include <tuple>

namespace qorva::rules {

CardSet Trick::cards() const {
    CardSet cards;
    for (const Play& play : plays) cards.add(play.card);
    return cards;
}

std::optional<Card> Trick::cardOf(Seat seat) const {
    const auto play = std::ranges::find(plays, seat, &Play::seat);
    return play == plays.end() ? std::nullopt : std::optional(play->card);
}

Play Trick::winner(Suit trump) const {
    return std::ranges::max(plays, {}, [&](const Play& play) {
        // Compared from left to right: any trump beats any other card, then the led suit beats a
        // discard, and rank decides only within the same suit.
        return std::tuple(play.card.suit == trump, play.card.suit == ledSuit(), play.card.value);
    });
}

bool opensHand(CardSet hand, const Trick& trick) {
    // Each play takes a card from the hand, so a leader holds all thirteen only at the first
    // trick.
    return trick.empty() && hand.size() == kHandSize;
}

CardSet legalCards(CardSet hand, const Trick& trick, Suit trump) {
    if (trick.empty() && !opensHand(hand, trick)) return hand;
    const CardSet due = hand.ofSuit(trick.empty() ? trump : trick.ledSuit());
    // Without a card of the due suit the whole hand is free; there is no duty to trump.
    return due.empty() ? hand : due;
}

}  // namespace qorva::rules
