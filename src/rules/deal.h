#pragma once

#include <array>
#include <functional>

#include "rules/card.h"
#include "rules/dice.h"

// The deck is shuffled for the first hand of a game and only cut for the later ones, then dealt in four blocks of
// thirteen. A deal stands only when every hand holds an honour and no hand holds eight cards of one suit.
namespace qorva::rules {

using Deck = std::array<Card, kDeckSize>;

enum class DealFault { None, EightOfASuit, NoHonour };

// The fault of the first hand that has one; within a hand the suits are tested first.
DealFault findDealFault(const Hands& hands);
// Hears what the deal rule finds in each deck that is tried.
using Verdicts = std::function<void(DealFault)>;
bool checkMaxEightCardsRule(const Deck& deck, const Verdicts& verdicts = {});

// The first block goes to `first`, the others on round the table.
Hands dealHands(const Deck& deck, Seat first = 0);

// Suit by suit with the ranks of each shuffled: the order from which a table cuts its later hands. Cuts of a fully
// mixed order would often repeat a deal.
Deck groupedDeck(const Dice& dice);

// A full shuffle that passes the deal rule.
Deck randomizeallcardslist(const Dice& dice, const Verdicts& verdicts = {});

// Trades the first and the last 1/parts of the deck.
void cutDeck(Deck& deck, int parts);

// Cuts three times, and again until the deal rule holds.
Deck randomizeallcardslistdivide(Deck deck, const Dice& dice, const Verdicts& verdicts = {});

}  // namespace qorva::rules
