/*
 * Builds hands from fixed cards and puts them into a running game. sampleDeal goes through the
 * normal dealing, while lastTrick fills in the state directly.
 */
#include "harness/staged_hands.h"

#include <sstream>

namespace qorva::sim {

using namespace rules;

HandState sampleDeal(GameName gameName, Seat opener) {
    std::istringstream names(
        "sa sk s10 s7 s3 hq hj h9 h4 dk d8 d2 cj  sq s8 s2 ha h7 h3 dq d9 d5 ck c9 c6 c2  "
        "sj s6 s4 hk h8 h2 da d10 d6 d3 ca c8 c4  s9 s5 h10 h6 h5 dj d7 d4 cq c10 c7 c5 c3");
    Deck deck;
    // Names are read in deck order, 13 to a line half; a name that does not parse makes value()
    // throw.
    for (Card& card : deck) {
        std::string name;
        names >> name;
        card = parseCard(name).value();
    }
    return HandState::dealt(gameName, dealHands(deck), opener);
}

HandState lastTrick(Contract contract, PerTeam tricks, Seat taker) {
    HandState hand{
        .contract = contract, .trump = Suit::Spades, .leader = taker, .round = kHandSize - 1, .tricks = tricks};
    // Everyone holds one spade, the trump: the taker the ace, the others 2 + seat, so seat 1 holds
    // the 3. The cards differ and the ace wins.
    for (const Seat seat : kSeats) hand.hands[seat] = {{Suit::Spades, seat == taker ? kAce : 2 + seat}};
    return hand;
}

void playFrom(table::qorvaplay& table, const HandState& hand) {
    // The hand must be in place before resume, which continues from it.
    table.state().hand = hand;
    table.offlineGame()->resume();
}

}  // namespace qorva::sim
