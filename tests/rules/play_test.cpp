/*
 * Follows the rules of a hand from the legal cards and the winner of a trick to the score and the
 * end of the game. The single rules are checked on fixed hands and figures. The last test joins
 * them: computer players bid, name a trump and play through HandState, and each choice is checked
 * against the state before it is applied.
 */
#include <gtest/gtest.h>

#include <random>

#include "rules/cards.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "rules/deal.h"
#include "rules/scoring.h"

namespace qorva::rules {
namespace {

using enum Suit;

TEST(Trick, OnlyTheOpeningLeadMustBeATrump) {
    // The full thirteen cards mark the opening lead, so taking away s2 lifts the duty to lead a
    // trump. Without a trump, or without the suit that was led, the whole hand is legal.
    const CardSet hand = shaped({6, 2, 5, 0});
    EXPECT_EQ(legalCards(hand, {}, Hearts), cards("h2 h3"));
    EXPECT_EQ(legalCards(hand, {}, Clubs), hand);
    EXPECT_EQ(legalCards(hand - cards("s2"), {}, Hearts), hand - cards("s2"));
    EXPECT_EQ(legalCards(hand, trickOf("da"), Hearts), hand.ofSuit(Diamonds));
    EXPECT_EQ(legalCards(hand, trickOf("ca"), Hearts), hand);
}

TEST(Trick, GoesToTheHighestTrumpElseTheHighestOfTheLedSuit) {
    EXPECT_EQ(trickOf("sa h2 sk c10").winner(Hearts).seat, 1);
    EXPECT_EQ(trickOf("sa h2 sk h3").winner(Hearts).seat, 3);
    // Seat 3 leads, so the cards lie at seats 3, 0, 1 and 2. The ace of diamonds is neither trump
    // nor led, and s9 at seat 1 wins.
    EXPECT_EQ(trickOf("s3 da s9 s4", 3).winner(Hearts).seat, 1);
}

TEST(Scoring, AMadeBidScoresTheTricksAndAFailedOneCostsTheBid) {
    // Seats 0 and 2 are team 0. Its made bid of 8 adds the 8 tricks, 3 + 8 = 11, and the other
    // side gets nothing; a failed 9 gives 3 - 9 = -6, while the others add their 6 tricks.
    EXPECT_EQ(scoreHand({3, 4}, {2, 8}, {8, 5}), (PerTeam{11, 4}));
    EXPECT_EQ(scoreHand({3, 4}, {1, 7}, {3, 10}), (PerTeam{3, 14}));
    EXPECT_EQ(scoreHand({3, 4}, {0, 9}, {7, 6}), (PerTeam{-6, 10}));
}

TEST(Scoring, EndsTheGameByItsSetting) {
    using enum Ending;
    const GameRules one{GameName::QORVA, 1};
    const GameRules five{GameName::QORVA, 5};
    const GameRules total{GameName::QORVA, 25};
    const GameRules tarneeb{GameName::TARNEEB, kTarneebHands};
    // The settings 1 and 5 limit the hands, 25 does not. A reached total is reported ahead of the
    // last hand, a team at -25 loses, and TARNEEB ends at 31 instead.
    const struct {
        GameRules rules;
        PerTeam tricks;
        PerTeam totals;
        int hands;
        std::optional<GameEnd> end;
    } cases[] = {
        {one, {6, 7}, {0, 7}, 1, GameEnd{1, LastHand}},
        {five, {7, 6}, {24, -24}, 4, std::nullopt},
        {five, {7, 6}, {10, 10}, 5, GameEnd{0, LastHand}},
        {five, {7, 6}, {25, 0}, 5, GameEnd{0, WinningTotal}},
        {total, {7, 6}, {-25, -24}, 3, GameEnd{1, WinningTotal}},
        {total, {7, 6}, {20, 20}, 30, std::nullopt},
        {total, {0, 13}, {24, 0}, 3, GameEnd{1, AllTricks}},
        {{GameName::QORVA, 25, false}, {0, 13}, {24, 0}, 3, std::nullopt},
        {tarneeb, {7, 6}, {30, -30}, 9, std::nullopt},
        {tarneeb, {7, 6}, {2, -31}, 9, GameEnd{0, WinningTotal}},
    };
    for (const auto& c : cases) EXPECT_EQ(gameEnd(c.rules, c.tricks, c.totals, c.hands, 0), c.end) << &c - cases;
    // The last argument names the team that wins level totals.
    EXPECT_EQ(gameEnd(five, {7, 6}, {10, 10}, 5, 1), (GameEnd{1, LastHand}));
}

TEST(Scoring, OnlineATieGoesToTheTeamWithMoreTricksInTheLastHand) {
    EXPECT_EQ(onlineTieWinner({7, 6}, {1, 7}), 0);
    EXPECT_EQ(onlineTieWinner({0, 13}, {0, 7}), 1);
    EXPECT_EQ(onlineTieWinner({6, 7}, {2, 7}), 1);
    // No played hand ends so; the bidders then.
    EXPECT_EQ(onlineTieWinner({0, 0}, {3, 7}), 1);
}

TEST(Hand, ComputersPlayItOutWithLegalMovesOnly) {
    std::mt19937 random(3);
    for (int i = 0; i < 500; ++i) {
        // Both games take turns, and the seat passed to dealt moves on after every second hand.
        auto state =
            HandState::dealt(static_cast<GameName>(i % 2), dealHands(randomizeallcardslist(random)), i / 2 % 4);
        while (state.stage() == Stage::Bidding) {
            const Call call = chooseorderforplayer(state, *state.turn()).call;
            ASSERT_TRUE(state.auction.allows(call));
            state.call(*state.turn(), call);
        }
        if (state.stage() == Stage::ThrownIn) continue;
        state.nameTrump(chooseTrump(state, kSuits[i % 3]));
        ASSERT_EQ(state.turn(), state.contract->bidder);
        while (const auto seat = state.turn()) {
            const Card card = choosecardforplayer(state, *seat, random);
            ASSERT_TRUE(state.playable(*seat).contains(card));
            state.play(*seat, card);
            if (state.trick.complete()) state.collect();
        }
        ASSERT_EQ(state.hands, Hands{});
        ASSERT_EQ(state.tricks[0] + state.tricks[1], kHandSize);
    }
}

}  // namespace
}  // namespace qorva::rules
