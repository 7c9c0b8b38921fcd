#include "rules/computer_bid.h"

#include <algorithm>

namespace qorva::rules {
namespace {

// A suit is worth `shortValue` until it has `longFrom` cards, and from there on its length plus `longBonus`.
struct SuitValue {
    int shortValue;
    int longFrom;
    int longBonus;
};

constexpr int kNever = kHandSize + 1;

// Indexed by the honours held: ace 8, king 4, queen 2, jack 1.
constexpr std::array<SuitValue, 16> kSuitValues{{
    {0, 6, -3},      // none
    {0, 6, -4},      // J
    {0, 5, -2},      // Q
    {0, 5, -2},      // Q J
    {0, 5, -3},      // K
    {0, 5, -3},      // K J
    {1, 5, -1},      // K Q
    {1, 5, -1},      // K Q J
    {1, 5, -2},      // A
    {1, 4, -1},      // A J
    {2, kNever, 0},  // A Q
    {2, 5, -1},      // A Q J
    {2, 5, 0},       // A K
    {2, 5, 0},       // A K J
    {3, 4, 1},       // A K Q
    {0, 4, 1},       // A K Q J
}};

// The count of the cards held in one suit.
Estimate handleordersinglearray(CardSet cards, Suit suit) {
    int honours = 0;
    for (const Card card : cards) {
        if (card.isHonour()) honours |= 1 << (card.value - kJack);
    }
    const SuitValue& value = kSuitValues[honours];
    return cards.size() >= value.longFrom ? Estimate{cards.size() + value.longBonus, suit} : Estimate{value.shortValue};
}

Estimate operator+(Estimate first, Estimate second) {
    return {first.tricks + second.tricks, second.longSuit ? second.longSuit : first.longSuit};
}

Estimate estimateTeam(const HandState& state, Seat seat) {
    const Seat first = teamOf(seat);
    Estimate team =
        handleorderMultiplearray(state.hands[first]) + handleorderMultiplearray(state.hands[partnerOf(first)]);
    if (state.auction.isOut(seatAfter(seat)) && state.auction.isOut(seatBefore(seat))) {
        team.tricks = 0;
    } else {
        team.tricks = team.tricks == 6 ? kLowestBid : std::min(team.tricks, 9);
    }
    return team;
}

Call callFor(int estimate, const Auction& auction, Seat seat) {
    const auto best = auction.highest();
    if (estimate < kLowestBid) return kPass;
    if (!best) return kLowestBid;
    if (auction.mayEqual(seat) && estimate >= best->tricks) return best->tricks;
    if (estimate <= best->tricks) return kPass;
    return auction.gameName == GameName::TARNEEB ? best->tricks + 1 : estimate;
}

}  // namespace

Estimate handleorderMultiplearray(CardSet hand) {
    Estimate sum;
    for (const Suit suit : kSuits) sum = sum + handleordersinglearray(hand.ofSuit(suit), suit);
    return sum;
}

BidChoice chooseorderforplayer(const HandState& state, Seat seat) {
    Estimate estimate = handleorderMultiplearray(state.hands[seat]);
    if (estimate.tricks < kLowestBid) estimate = estimateTeam(state, seat);
    return {callFor(std::min(estimate.tricks, state.auction.ceiling()), state.auction, seat), estimate.longSuit};
}

Suit chooseTrump(const HandState& state, std::optional<Suit> preferred) {
    return state.trumpChoice().checktarneeblow(preferred.value_or(Suit::Hearts));
}

}  // namespace qorva::rules
