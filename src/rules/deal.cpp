/*
 * Proposes deck orders and keeps the first that may be dealt. A full shuffle or a round of cuts
 * gives an order, checkMaxEightCardsRule deals it out on trial, and a rejected order is shuffled
 * afresh or cut again. All chance comes from the Dice passed in.
 */
#include "rules/deal.h"

#include <algorithm>

namespace qorva::rules {
namespace {

constexpr int kLongestSuit = 7;
// Only an order that no cuts can mend comes near this; it is then shuffled.
constexpr int kMostCutRounds = 10'000;

Deck sortedDeck() {
    Deck deck;
    std::ranges::copy(CardSet::fullDeck(), deck.begin());
    return deck;
}

void shuffle(std::span<Card> cards, const Dice& dice) {
    const int count = static_cast<int>(cards.size());
    // Position i trades with a place from i to the end, itself included, so even dice make all
    // orders equally likely.
    for (int i = 0; i < count; ++i) std::swap(cards[i], cards[i + dice.below(count - i)]);
}

std::span<Card> blockOf(Deck& deck, std::size_t block) {
    return std::span(deck).subspan(block * kHandSize, kHandSize);
}

}  // namespace

DealFault findDealFault(const Hands& hands) {
    for (const CardSet hand : hands) {
        const auto tooLong = [hand](Suit suit) { return hand.ofSuit(suit).size() > kLongestSuit; };
        if (std::ranges::any_of(kSuits, tooLong)) return DealFault::EightOfASuit;
        if (std::ranges::none_of(hand, &Card::isHonour)) return DealFault::NoHonour;
    }
    return DealFault::None;
}

bool checkMaxEightCardsRule(const Deck& deck, const Verdicts& verdicts) {
    // The four blocks are the same whichever seat gets the first, so a deck that passes here
    // passes for any first seat.
    const DealFault fault = findDealFault(dealHands(deck));
    if (verdicts) verdicts(fault);
    return fault == DealFault::None;
}

Hands dealHands(const Deck& deck, Seat first) {
    Hands hands;
    for (int i = 0; i < kDeckSize; ++i) hands[seatAfter(first, i / kHandSize)].add(deck[i]);
    return hands;
}

Deck groupedDeck(const Dice& dice) {
    Deck deck = sortedDeck();
    for (std::size_t suit = 0; suit < kSuits.size(); ++suit) shuffle(blockOf(deck, suit), dice);
    return deck;
}

Deck randomizeallcardslist(const Dice& dice, const Verdicts& verdicts) {
    while (true) {
        Deck deck = sortedDeck();
        shuffle(deck, dice);
        if (checkMaxEightCardsRule(deck, verdicts)) return deck;
    }
}

void cutDeck(Deck& deck, int parts) {
    // Needs at least 2 parts, or the two ranges would overlap. With 3, the first and last 17 cards
    // trade places and the 18 between stay.
    const int length = kDeckSize / parts;
    std::swap_ranges(deck.begin(), deck.begin() + length, deck.end() - length);
}

Deck randomizeallcardslistdivide(Deck deck, const Dice& dice, const Verdicts& verdicts) {
    for (int round = 0; round < kMostCutRounds; ++round) {
        // Each cut moves 26, 17, 13 or 10 cards from either end. A rejected deck is cut on from
        // where it stands, not from the order passed in.
        for (int cut = 0; cut < 3; ++cut) cutDeck(deck, 2 + dice.below(4));
        if (checkMaxEightCardsRule(deck, verdicts)) return deck;
    }
    return randomizeallcardslist(dice, verdicts);
}

}  // namespace qorva::rules
