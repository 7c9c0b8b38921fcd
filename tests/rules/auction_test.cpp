/*
 * Checks the bidding, the thrown-in hand and the naming of trumps for both game variants. after
 * replays a list of calls from seat 1 on, and openBids asks an auction which numbers it would take
 * next. The trump tests put hands of given suit lengths into TrumpChoice, directly or through a
 * HandState that has been through its auction.
 */
#include "rules/auction.h"

#include <gmock/gmock.h>

#include "rules/cards.h"
#include "rules/hand_state.h"

namespace qorva::rules {
namespace {

using enum GameName;
using enum Suit;
using testing::ElementsAre;

// Seat 1 opens, so seat 0 deals.
Auction after(GameName gameName, const std::vector<Call>& calls) {
    Auction auction{.gameName = gameName, .opener = 1};
    for (const Call call : calls) {
        EXPECT_TRUE(auction.allows(call));
        // value() throws when nobody is to speak, so a list with a call too many stops the test.
        auction.record(auction.speaker().value(), call);
    }
    return auction;
}

std::vector<int> openBids(const Auction& auction) {
    std::vector<int> bids;
    // The range goes past both ends of the legal 7 to 13, so that a bid wrongly let through shows
    // up.
    for (int bid = 0; bid < 20; ++bid) {
        if (auction.allows(bid)) bids.push_back(bid);
    }
    return bids;
}

TEST(Auction, OffersTheBidsOfItsVariant) {
    // The ceiling here is 11 for the first speaker, 12 for the second and 13 for the third; the
    // fourth, who deals, may take over a 13 by equalling it.
    EXPECT_THAT(openBids(after(QORVA, {})), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_THAT(openBids(after(QORVA, {9})), ElementsAre(10, 11, 12));
    EXPECT_THAT(openBids(after(QORVA, {11, kPass})), ElementsAre(12, 13));
    EXPECT_THAT(openBids(after(QORVA, {7, kPass, 13})), ElementsAre(13));
    // No ceiling by seat in this variant, and no equalling: after a 13 no bid is left, even for
    // the dealer.
    EXPECT_THAT(openBids(after(TARNEEB, {})), ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(openBids(after(TARNEEB, {7, kPass, 13})), ElementsAre());
}

TEST(Auction, EndsWithTheHighestBidder) {
    EXPECT_EQ(after(QORVA, {8, kPass, kPass, 8}).contract(), (Contract{0, 8}));
    EXPECT_EQ(after(QORVA, {7, 9, kPass, kPass}).contract(), (Contract{2, 9}));
    EXPECT_EQ(after(TARNEEB, {7, 8, kPass, kPass, kPass}).contract(), (Contract{2, 8}));
    // Seats 2 and 0 have passed and are skipped from then on: seat 1 bids 9, seat 3 answers 10,
    // seat 1 passes, and the contract is seat 3's.
    EXPECT_EQ(after(TARNEEB, {7, kPass, 8, kPass, 9, 10, kPass}).contract(), (Contract{3, 10}));
    EXPECT_EQ(after(TARNEEB, {kPass, kPass, kPass, 7}).contract(), (Contract{0, 7}));
    // Seat 0 has yet to speak, so an 8 with two passes is no contract.
    EXPECT_FALSE(after(QORVA, {8, kPass, kPass}).contract());
    EXPECT_FALSE(after(QORVA, {8, kPass, kPass, kPass}).allows(kPass));
}

TEST(Auction, IsThrownInOnlyByTheFourthPass) {
    for (const GameName gameName : {QORVA, TARNEEB}) {
        EXPECT_EQ(after(gameName, {kPass, kPass, kPass}).speaker(), 0);
        EXPECT_TRUE(after(gameName, {kPass, kPass, kPass, kPass}).thrownIn());
    }
}

TEST(Trump, APersonNamesAHeldSuitThatTheBidExceedsByThreeOrForTheDealerByTwo) {
    // With a bid of 8 a nameable suit has at most five cards, or six for the dealer: so the shape
    // 4-3-6-0 gains its diamonds only when the bidder deals.
    const struct {
        std::array<int, 4> lengths;
        int bid;
        bool byDealer;
        std::vector<Suit> nameable;
    } cases[] = {
        {{5, 4, 3, 1}, 7, false, {Hearts, Diamonds, Clubs}},
        {{5, 4, 3, 1}, 7, true, {Spades, Hearts, Diamonds, Clubs}},
        {{4, 3, 6, 0}, 8, false, {Spades, Hearts}},
        {{4, 3, 6, 0}, 8, true, {Spades, Hearts, Diamonds}},
        {{6, 4, 2, 1}, 9, false, {Spades, Hearts, Diamonds, Clubs}},
        // Seven of a suit from a bid of 10, or 9 for the dealer; eight never, nor a void.
        {{7, 0, 5, 1}, 9, false, {Diamonds, Clubs}},
        {{7, 0, 5, 1}, 9, true, {Spades, Diamonds, Clubs}},
        {{7, 0, 5, 1}, 10, false, {Spades, Diamonds, Clubs}},
        {{8, 0, 4, 1}, 13, true, {Diamonds, Clubs}},
        // When the rule allows no suit, every suit held; when it allows one, that one alone.
        {{0, 7, 0, 6}, 7, false, {Hearts, Clubs}},
        {{0, 7, 0, 6}, 7, true, {Hearts, Clubs}},
        {{0, 6, 0, 7}, 8, true, {Hearts}},
        {{0, 6, 0, 7}, 9, false, {Hearts}},
    };
    for (const auto& c : cases) {
        const TrumpChoice choice{shaped(c.lengths), c.bid, c.byDealer};
        EXPECT_EQ(choice.nameable(), c.nameable) << &c - cases;
        for (const Suit suit : kSuits) {
            EXPECT_EQ(choice.mayName(suit), std::ranges::count(c.nameable, suit) > 0) << &c - cases;
        }
    }
}

TEST(Trump, TheHandKnowsWhetherTheBidderDeals) {
    // Seat 1 opens, so seat 0 deals; it takes the 8 over by equalling it.
    for (const GameName gameName : {QORVA, TARNEEB}) {
        HandState hand = HandState::dealt(gameName, {shaped({4, 3, 6, 0}), shaped({4, 3, 6, 0})}, 1);
        for (const Call call : {Call(8), kPass, kPass, kPass}) hand.call(*hand.turn(), call);
        EXPECT_THAT(hand.trumpChoice().nameable(), ElementsAre(Spades, Hearts));
    }
    // Seat 0 now wins the 8 as dealer, which takes the equalling that QORVA allows; the limit
    // rises from five cards to six and lets the diamonds in.
    HandState hand = HandState::dealt(QORVA, {shaped({4, 3, 6, 0}), {}}, 1);
    for (const Call call : {Call(8), kPass, kPass, Call(8)}) hand.call(*hand.turn(), call);
    ASSERT_EQ(hand.contract, (Contract{0, 8}));
    EXPECT_THAT(hand.trumpChoice().nameable(), ElementsAre(Spades, Hearts, Diamonds));
}

TEST(Trump, APersonHasASuitToNameWithEveryShapeOfHand) {
    for (int spades = 0; spades <= kHandSize; ++spades) {
        for (int hearts = 0; spades + hearts <= kHandSize; ++hearts) {
            for (int diamonds = 0; spades + hearts + diamonds <= kHandSize; ++diamonds) {
                // Clubs take what is left of the hand, so the loops reach every split among the
                // four suits, even a single suit too long for any bid.
                const CardSet hand = shaped({spades, hearts, diamonds, kHandSize - spades - hearts - diamonds});
                for (int bid = kLowestBid; bid <= kHighestBid; ++bid) {
                    for (const bool byDealer : {false, true}) {
                        const std::vector<Suit> suits = TrumpChoice{hand, bid, byDealer}.nameable();
                        ASSERT_FALSE(suits.empty()) << spades << hearts << diamonds << " bid " << bid;
                        for (const Suit suit : suits) ASSERT_FALSE(hand.ofSuit(suit).empty());
                    }
                }
            }
        }
    }
}

TEST(Trump, AForbiddenProposalGivesWayOnlyToAStrictlyLongestSuit) {
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 9}.checktarneeblow(Spades)), Hearts);
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 9}.checktarneeblow(Clubs)), Clubs);
    // Hearts and diamonds tie at five, so neither is strictly longest and spades stand, though the
    // hand holds none.
    EXPECT_EQ((TrumpChoice{shaped({0, 5, 5, 3}), 9}.checktarneeblow(Spades)), Spades);
    // Hearts replace spades and are tested in their turn; spades replace hearts and are not.
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 7}.checktarneeblow(Spades)), Diamonds);
    EXPECT_EQ((TrumpChoice{shaped({6, 0, 4, 3}), 7}.checktarneeblow(Hearts)), Spades);
}

}  // namespace
}  // namespace qorva::rules
