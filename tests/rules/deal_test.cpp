/*
 * Checks that card names parse both ways, that a deal is refused for its faults, and that a deck
 * goes out in blocks and survives shuffling and cutting. Decks come from seeded generators, so
 * each run sees the same orders. The last test scripts its Dice instead, to drive the cutting into
 * its fallback.
 */
#include "rules/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/cards.h"

namespace qorva::rules {
namespace {

TEST(CardNames, EveryCardRoundTripsAndNothingElseParses) {
    for (const Card card : CardSet::fullDeck()) EXPECT_EQ(parseCard(card.name()), card);
    EXPECT_EQ(parseCard("h10"), (Card{Suit::Hearts, 10}));
    EXPECT_EQ(parseCard("ca"), (Card{Suit::Clubs, kAce}));
    // Refused are a suit without a rank, the ranks 1 and 11, an unknown or capital suit letter and
    // a trailing blank.
    for (const char* name : {"", "s", "s1", "s11", "x2", "S2", "s2 ", "cardback"})
        EXPECT_FALSE(parseCard(name)) << name;
}

TEST(DealRule, RefusesEightOfASuitAndAHandWithoutHonours) {
    // Seven of a suit is still allowed, and a single jack is honour enough.
    const CardSet fine = shaped({7, 2, 2, 1}) | cards("cj");
    EXPECT_EQ(findDealFault({fine, fine, fine, fine}), DealFault::None);
    EXPECT_EQ(findDealFault({fine, fine, fine, shaped({8, 2, 2, 1})}), DealFault::EightOfASuit);
    // The earlier hand decides: the second, which its ten does not save, is reported before the
    // eight in the third.
    EXPECT_EQ(findDealFault({fine, shaped({4, 4, 4, 0}) | cards("c10"), shaped({8, 2, 2, 1}), fine}),
              DealFault::NoHonour);
}

TEST(Deal, GivesTheFirstBlockToTheOpener) {
    std::mt19937 random(1);
    const Hands hands = dealHands(groupedDeck(random), 2);
    const CardSet all = CardSet::fullDeck();
    EXPECT_EQ(hands, (Hands{all.ofSuit(Suit::Diamonds), all.ofSuit(Suit::Clubs), all.ofSuit(Suit::Spades),
                            all.ofSuit(Suit::Hearts)}));
}

TEST(Deal, ACutTradesTheEndsAndLeavesTheMiddle) {
    std::mt19937 random(1);
    const Deck before = groupedDeck(random);
    Deck deck = before;
    cutDeck(deck, 5);
    // A cut of 5 moves ten cards: places 0 to 9 take the cards of 42 to 51, and the other way
    // round.
    for (int i = 0; i < kDeckSize; ++i) EXPECT_EQ(deck[i], before[i < 10 ? i + 42 : i >= 42 ? i - 42 : i]) << i;
}

TEST(Deal, ShufflesAndCutsKeepEveryCardAndPassTheRule) {
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        for (const Deck& deck :
             {randomizeallcardslist(random), randomizeallcardslistdivide(groupedDeck(random), random)}) {
            ASSERT_EQ(CardSet(deck), CardSet::fullDeck());
            ASSERT_TRUE(checkMaxEightCardsRule(deck));
        }
    }
}

// Halving an order that is sorted by suit only ever gives it back or swaps its halves, and neither deal stands: after
// ten thousand rounds of cuts the deck is shuffled in full instead.
TEST(Deal, AnOrderThatNoCutMendsIsShuffled) {
    std::mt19937 random(3);
    std::vector<int> asked;
    // The cuts use up 30,000 draws, each answered with 0. Draw 30,001 is the first random one, so
    // the full shuffle does not run on zeros.
    const Dice halving([&](int count) {
        asked.push_back(count);
        return asked.size() <= 30'000 ? 0 : std::uniform_int_distribution(0, count - 1)(random);
    });
    Deck sorted;
    std::ranges::copy(CardSet::fullDeck(), sorted.begin());
    std::vector<DealFault> verdicts;
    const Deck deck = randomizeallcardslistdivide(sorted, halving, [&](DealFault fault) { verdicts.push_back(fault); });

    ASSERT_GE(verdicts.size(), 10'001U);
    EXPECT_EQ(std::ranges::count(verdicts.begin(), verdicts.begin() + 10'000, DealFault::EightOfASuit), 10'000);
    EXPECT_EQ(verdicts.back(), DealFault::None);
    ASSERT_GT(asked.size(), 30'000U);
    EXPECT_EQ(asked[30'000], kDeckSize) << "a full shuffle follows the last cut";
    EXPECT_EQ(CardSet(deck), CardSet::fullDeck());
    EXPECT_TRUE(checkMaxEightCardsRule(deck));
}

}  // namespace
}  // namespace qorva::rules
