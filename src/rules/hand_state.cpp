/*
 * Moves one hand forward through bidding, trump choice and thirteen tricks. The stage is not
 * stored but worked out from the contract, trump, trick and round, and turn() and playable()
 * follow from it, so a move changes the stage just by writing those fields.
 */
#include "rules/hand_state.h"

namespace qorva::rules {

HandState HandState::dealt(GameName gameName, const Hands& hands, Seat opener) {
    return {.hands = hands, .auction = {.gameName = gameName, .opener = opener}, .leader = opener};
}

Stage HandState::stage() const {
    if (!contract) return auction.thrownIn() ? Stage::ThrownIn : Stage::Bidding;
    if (!trump) return Stage::TrumpChoice;
    // Tested before the round: when the thirteenth trick is full, round is still 12, and the hand
    // is over only after collect() makes it 13.
    if (trick.complete()) return Stage::TrickComplete;
    return round < kHandSize ? Stage::Play : Stage::Over;
}

std::optional<Seat> HandState::turn() const {
    switch (stage()) {
        case Stage::Bidding: return auction.speaker();
        case Stage::TrumpChoice: return contract->bidder;
        case Stage::Play: return trick.empty() ? leader : seatAfter(trick.plays.back().seat);
        default: return std::nullopt;
    }
}

TrumpChoice HandState::trumpChoice() const {
    return {hands[contract->bidder], contract->tricks, contract->bidder == auction.dealer()};
}

CardSet HandState::playable(Seat seat) const {
    if (stage() != Stage::Play || turn() != seat) return {};
    // The Play stage guarantees that trump is set.
    return legalCards(hands[seat], trick, *trump);
}

void HandState::call(Seat seat, Call call) {
    auction.record(seat, call);
    contract = auction.contract();
}

void HandState::nameTrump(Suit suit) {
    trump = suit;
    // The bidder leads the first trick, in place of the auction's opener.
    leader = contract->bidder;
}

void HandState::play(Seat seat, Card card) {
    hands[seat].remove(card);
    trick.plays.push_back({seat, card});
}

Play HandState::collect() {
    // The winner must be read before the trick is cleared below.
    const Play winner = trick.winner(*trump);
    ++tricks[teamOf(winner.seat)];
    ++round;
    leader = winner.seat;
    trick = {};
    return winner;
}

}  // namespace qorva::rules
