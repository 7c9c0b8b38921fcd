/*
 * Checks how a computer player values a hand, bids, proposes trumps and picks a card, and how
 * everyOutcome lists what random choices can lead to. The auction tests go through bidOf, which
 * replays the calls and asks the next speaker. The play tests describe a table as a Position, turn
 * it into a HandState with seat 0 to play, and ask choosecardforplayer, in one test for its cards
 * and in the other for its remarks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "rules/cards.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "rules/outcomes.h"

namespace qorva::rules {
namespace {

using enum GameName;
using enum Suit;

TEST(ComputerBid, ValuesASuitByItsHonoursAndLength) {
    const struct {
        const char* honours;
        std::array<int, 4> atFourToSevenCards;
    } cases[] = {
        {"", {0, 0, 3, 4}},      {"sj", {0, 0, 2, 3}},       {"sq", {0, 3, 4, 5}},       {"sq sj", {0, 3, 4, 5}},
        {"sk", {0, 2, 3, 4}},    {"sk sj", {0, 2, 3, 4}},    {"sk sq", {1, 4, 5, 6}},    {"sk sq sj", {1, 4, 5, 6}},
        {"sa", {1, 3, 4, 5}},    {"sa sj", {3, 4, 5, 6}},    {"sa sq", {2, 2, 2, 2}},    {"sa sq sj", {2, 4, 5, 6}},
        {"sa sk", {2, 5, 6, 7}}, {"sa sk sj", {2, 5, 6, 7}}, {"sa sk sq", {5, 6, 7, 8}}, {"sa sk sq sj", {5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        for (int length = 4; length <= 7; ++length) {
            // Low cards from the two upwards fill the suit to its length; seven of them end at the
            // eight, so they never coincide with an honour and the count is exact.
            const CardSet suit = cards(c.honours) | shaped({length - cards(c.honours).size()});
            EXPECT_EQ(handleorderMultiplearray(suit).tricks, c.atFourToSevenCards[length - 4])
                << c.honours << " of " << length;
        }
    }
    // Six cards without an honour count 3 in the table, so spades and clubs make 6; of the two
    // equal suits the later one is named.
    EXPECT_EQ(handleorderMultiplearray(shaped({6, 0, 1, 6})), (Estimate{6, Clubs}));
    EXPECT_EQ(handleorderMultiplearray(cards("sa sq") | shaped({5})).longSuit, std::nullopt);
}

// What the next speaker says after these calls.
BidChoice bidOf(const std::string& hand, GameName gameName, const std::vector<Call>& calls, const char* partner = "") {
    auto state = HandState::dealt(gameName, {}, 0);
    for (const Call call : calls) state.call(*state.turn(), call);
    const Seat seat = *state.turn();
    // The hands come in after the calls, when it is known who speaks; the other two seats hold
    // nothing.
    state.hands[seat] = cards(hand);
    state.hands[partnerOf(seat)] = cards(partner);
    return chooseorderforplayer(state, seat);
}

TEST(ComputerBid, BidsItsEstimateAsTheAuctionAllows) {
    const std::string eight = "sa sk sq s9 s8 ha h5 h4 dk dq d3 c7 c6";
    EXPECT_EQ(bidOf(eight, QORVA, {}).call, 7);
    EXPECT_EQ(bidOf(eight, QORVA, {7}).call, 8);
    EXPECT_EQ(bidOf(eight, QORVA, {8}).call, kPass);
    EXPECT_EQ(bidOf(eight, QORVA, {7, kPass, kPass}).call, 7);
    // QORVA lets the dealer take an 8 by equalling it; TARNEEB would need a 9, more than the hand
    // is worth.
    EXPECT_EQ(bidOf(eight, QORVA, {8, kPass, kPass}).call, 8);
    EXPECT_EQ(bidOf(eight, TARNEEB, {8, kPass, kPass}).call, kPass);

    const std::string fifteen = "sa sk sq s9 s8 s7 s6 ha hk hq h4 h3 h2";
    // Seven spades headed by ace, king and queen count 8, and six such hearts 7. In QORVA the bid
    // goes up to the speaker's ceiling, 12 or 13, while in TARNEEB it goes just one above the
    // last.
    EXPECT_EQ(bidOf(fifteen, QORVA, {7}).call, 12);
    EXPECT_EQ(bidOf(fifteen, QORVA, {7, kPass}).call, 13);
    EXPECT_EQ(bidOf(fifteen, TARNEEB, {7}).call, 8);
    EXPECT_EQ(bidOf(fifteen, TARNEEB, {13}).call, kPass);
}

TEST(ComputerBid, AWeakHandGoesByThePartnership) {
    const char* five = "ha hk h4 h3 h2";
    EXPECT_EQ(bidOf("s2", QORVA, {}, five).call, kPass);
    EXPECT_EQ(bidOf("sa", QORVA, {}, five).call, 7);
    // The speaker holds no heart, so this preference can only come from the partner's five.
    EXPECT_EQ(bidOf("sa", QORVA, {}, five).preferredTrump, Hearts);
    EXPECT_EQ(bidOf("sa sk sq da dk ca", QORVA, {7}, five).call, 9);
    EXPECT_EQ(bidOf("sa sk sq da dk ca", QORVA, {kPass, kPass, kPass}, five).call, kPass);
}

TEST(ComputerBid, ProposesHeartsWithoutAPreference) {
    HandState state{.hands = {shaped({4, 3, 3, 3})}, .contract = Contract{0, 7}};
    // Spades are the longest suit here, and yet hearts are proposed.
    EXPECT_EQ(chooseTrump(state, std::nullopt), Hearts);
    EXPECT_EQ(chooseTrump(state, Clubs), Clubs);
}

// Seat 0 is to play and hearts are trump. `choices` are all the cards it may come up with.
struct Position {
    const char* why;
    const char* table;
    const char* hand;
    // Goes to seat 1, who plays after seat 0; seats 2 and 3 hold nothing, so these are the only
    // cards left against seat 0.
    const char* opponent;
    const char* choices;
    // By default seat 0 defends; a 0 makes it the bidder and a 2 the bidder's partner.
    Seat bidder = 1;
};

TEST(ComputerPlay, ChoosesByItsProcedure) {
    const Position positions[] = {
        {"opens with a trump", "", "h2 h9 sa sk s2 s3 s4 d2 d3 d4 c2 c3 c4", "", "h2", 0},
        {"opens low without one", "", "s5 s9 sa sk s6 s3 s4 d5 d3 d4 c2 c3 c4", "", "c2", 0},
        {"leads any of a run of honours", "", "sa sq sj s4", "sk", "sa sq sj"},
        {"leads an ace before its jack", "", "sa sj s4", "", "sa"},
        {"holds back king and jack", "", "sk sj s4", "sq", "s4"},
        {"leads a jack that is good", "", "sk sj s4", "s9", "sj"},
        {"leads a queen that is good", "", "sq sj s4", "s9", "sq"},
        {"draws trumps for the bid", "", "h3 sa d2", "h9", "h3", 2},
        {"defends with any suit", "", "h3 sa d2", "h9", "h3 sa d2"},
        {"second: takes with an ace", "s9", "sa s3", "", "sa"},
        {"second: saves honours that lose", "sa", "sk sq s3", "", "s3"},
        {"third: plays high", "s4 s5", "s10 s7 s3", "sa", "s10"},
        {"third: spares the partner's king", "sk s5", "sa s3", "", "s3"},
        {"last: wins cheaply", "s9 s4 s5", "sa s10 s3", "", "s10"},
        {"last: leaves the partner's trick", "s4 s9 s5", "sa s3", "", "s3"},
        {"last: ruffs low", "s9 s4 s5", "h9 h3 d2", "sk", "h3"},
        {"does not ruff the partner", "s4 s9 s5", "h3 d8 c9", "sk", "d8"},
        {"overruffs", "s4 h5", "h3 h9 hk d2", "sk", "h9"},
        {"does not underruff", "s4 h5", "h3 d7", "sk", "d7"},
        {"second: ruffs now and then", "s4", "h3 h9 d7", "sk", "h3 d7"},
        {"has only trumps left", "s4 s9 s5", "h8 h3", "", "h3"},
    };
    // One generator runs through all the rows, so a row added or moved changes the draws of those
    // after it.
    std::mt19937 random(5);
    for (const Position& p : positions) {
        // The leader sits as many seats before seat 0 as there are cards on the table: with three
        // played, seat 1 led and seat 2, the partner, played second.
        const int played = static_cast<int>(cardList(p.table).size());
        const HandState state{.hands = {cards(p.hand), cards(p.opponent)},
                              .contract = Contract{p.bidder, 7},
                              .trump = Hearts,
                              .trick = trickOf(p.table, seatAfter(0, kSeatCount - played))};
        CardSet chosen;
        // Sixty tries make it all but certain that each card of an even choice among two or three
        // turns up; a card that isn't listed shows up as a difference too.
        for (int i = 0; i < 60; ++i) chosen.add(choosecardforplayer(state, 0, random));
        EXPECT_EQ(chosen.names(), cards(p.choices).names()) << p.why;
    }
}

// What the choice tells the log: an opening lead that its procedure finds no card for, and a ruff.
TEST(ComputerPlay, RemarksOnALeadWithoutATrumpAndOnARuff) {
    const struct {
        Position position;
        std::vector<CardRemark> remarks;
    } cases[] = {
        {{"opens with a trump", "", "h2 h9 sa sk s2 s3 s4 d2 d3 d4 c2 c3 c4", "", "", 0}, {}},
        {{"opens low without one", "", "s5 s9 sa sk s6 s3 s4 d5 d3 d4 c2 c3 c4", "", "", 0}, {CardRemark::NoCard}},
        {{"last: ruffs low", "s9 s4 s5", "h9 h3 d2", "sk", ""}, {CardRemark::Ruffs}},
        {{"overruffs", "s4 h5", "h3 h9 hk d2", "sk", ""}, {CardRemark::Ruffs}},
        {{"does not ruff the partner", "s4 s9 s5", "h3 d8 c9", "sk", ""}, {}},
        {{"follows suit", "s9", "sa s3", "", ""}, {}},
    };
    std::mt19937 random(5);
    for (const auto& [p, remarks] : cases) {
        const int played = static_cast<int>(cardList(p.table).size());
        const HandState state{.hands = {cards(p.hand), cards(p.opponent)},
                              .contract = Contract{p.bidder, 7},
                              .trump = Hearts,
                              .trick = trickOf(p.table, seatAfter(0, kSeatCount - played))};
        std::vector<CardRemark> heard;
        choosecardforplayer(state, 0, random, [&heard](CardRemark remark) { heard.push_back(remark); });
        EXPECT_EQ(heard, remarks) << p.why;
    }
}

// The referee asks which cards the computer could have chosen; every way the dice can fall must be tried.
TEST(EveryOutcome, TriesEachWayTheDiceCanFallAlsoWhenLaterThrowsDependOnEarlierOnes) {
    const auto choose = [](const Dice& dice) {
        // The second throw happens only after a 2: 0 and 1 stand as they are, 2 leads to 20 or 21,
        // which makes four results.
        const int first = dice.below(3);
        return first == 2 ? 20 + dice.below(2) : first;
    };
    EXPECT_THAT(everyOutcome<int>(choose), testing::UnorderedElementsAre(0, 1, 20, 21));
    EXPECT_THAT(everyOutcome<int>([](const Dice&) { return 5; }), testing::ElementsAre(5));
    // Two throws of ten have 100 results; the limit of 30 ends the listing there.
    EXPECT_EQ(everyOutcome<int>([](const Dice& dice) { return dice.below(10) * 10 + dice.below(10); }, 30).size(), 30U)
        << "cut short";
}

}  // namespace
}  // namespace qorva::rules
