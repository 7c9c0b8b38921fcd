#include "rules/auction.h"

#include <gmock/gmock.h>

#include "rules/cards.h"
#include "rules/trump.h"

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
        auction.record(auction.speaker().value(), call);
    }
    return auction;
}

std::vector<int> openBids(const Auction& auction) {
    std::vector<int> bids;
    for (int bid = 0; bid < 20; ++bid) {
        if (auction.allows(bid)) bids.push_back(bid);
    }
    return bids;
}

TEST(Auction, OffersTheBidsOfItsVariant) {
    EXPECT_THAT(openBids(after(QORVA, {})), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_THAT(openBids(after(QORVA, {9})), ElementsAre(10, 11, 12));
    EXPECT_THAT(openBids(after(QORVA, {11, kPass})), ElementsAre(12, 13));
    EXPECT_THAT(openBids(after(QORVA, {7, kPass, 13})), ElementsAre(13));
    EXPECT_THAT(openBids(after(TARNEEB, {})), ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(openBids(after(TARNEEB, {7, kPass, 13})), ElementsAre());
}

TEST(Auction, EndsWithTheHighestBidder) {
    EXPECT_EQ(after(QORVA, {8, kPass, kPass, 8}).contract(), (Contract{0, 8}));
    EXPECT_EQ(after(QORVA, {7, 9, kPass, kPass}).contract(), (Contract{2, 9}));
    EXPECT_EQ(after(TARNEEB, {7, 8, kPass, kPass, kPass}).contract(), (Contract{2, 8}));
    EXPECT_EQ(after(TARNEEB, {7, kPass, 8, kPass, 9, 10, kPass}).contract(), (Contract{3, 10}));
    EXPECT_EQ(after(TARNEEB, {kPass, kPass, kPass, 7}).contract(), (Contract{0, 7}));
    EXPECT_FALSE(after(QORVA, {8, kPass, kPass}).contract());
    EXPECT_FALSE(after(QORVA, {8, kPass, kPass, kPass}).allows(kPass));
}

TEST(Auction, IsThrownInOnlyByTheFourthPass) {
    for (const GameName gameName : {QORVA, TARNEEB}) {
        EXPECT_EQ(after(gameName, {kPass, kPass, kPass}).speaker(), 0);
        EXPECT_TRUE(after(gameName, {kPass, kPass, kPass, kPass}).thrownIn());
    }
}

TEST(Trump, TheBidMustExceedTheSuitsLength) {
    EXPECT_THAT((TrumpChoice{shaped({5, 4, 3, 1}), 7, false}.nameable()), ElementsAre(Hearts, Diamonds, Clubs));
    EXPECT_THAT((TrumpChoice{shaped({5, 4, 3, 1}), 7, true}.nameable()), ElementsAre(Spades, Hearts, Diamonds, Clubs));
    EXPECT_THAT((TrumpChoice{shaped({7, 0, 5, 1}), 9, false}.nameable()), ElementsAre(Diamonds, Clubs));
    EXPECT_THAT((TrumpChoice{shaped({8, 0, 4, 1}), 13, true}.nameable()), ElementsAre(Diamonds, Clubs));
}

TEST(Trump, EverySuitHeldIsOfferedWhenTheRuleAllowsNone) {
    EXPECT_THAT((TrumpChoice{shaped({0, 7, 0, 6}), 7, false}.nameable()), ElementsAre(Hearts, Clubs));
}

TEST(Trump, AForbiddenProposalGivesWayOnlyToAStrictlyLongestSuit) {
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 9}.checktarneeblow(Spades)), Hearts);
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 9}.checktarneeblow(Clubs)), Clubs);
    EXPECT_EQ((TrumpChoice{shaped({0, 5, 5, 3}), 9}.checktarneeblow(Spades)), Spades);
    // Hearts replace spades and are tested in their turn; spades replace hearts and are not.
    EXPECT_EQ((TrumpChoice{shaped({0, 6, 4, 3}), 7}.checktarneeblow(Spades)), Diamonds);
    EXPECT_EQ((TrumpChoice{shaped({6, 0, 4, 3}), 7}.checktarneeblow(Hearts)), Spades);
}

}  // namespace
}  // namespace qorva::rules
