#pragma once

#include <optional>

#include "rules/hand_state.h"

// The computer bids by a fixed point count. Each suit is worth what a table of honours and length says; a weak hand
// goes by the count of both partners' hands instead.
namespace qorva::rules {

struct Estimate {
    int tricks = 0;
    // The last suit, in the order spades, hearts, diamonds, clubs, that is long enough to be wished for as trump.
    std::optional<Suit> longSuit;

    bool operator==(const Estimate&) const = default;
};

// The count of one hand.
Estimate handleorderMultiplearray(CardSet hand);

struct BidChoice {
    Call call;
    // The seat's preferred trump from now on, also in later hands. Without one, its earlier preference stands.
    std::optional<Suit> preferredTrump;
};

// Always a call that the auction allows.
BidChoice chooseorderforplayer(const HandState& state, Seat seat);

// The bidder's trump: its preferred suit, or hearts, corrected by the trump rule.
Suit chooseTrump(const HandState& state, std::optional<Suit> preferred);

// What each seat's computer wishes for as trump. A wish is found only when the computer bids for the seat, which it
// does for a computer seat and for a person whose time ran out; it stays through later hands until a later bid's
// estimate finds another. The computer names it for whoever won the bid, a person who bid in time too, or hearts
// without one.
struct TrumpWishes {
    PerSeat<std::optional<Suit>> bySeat{};

    // The computer bid for the seat.
    void note(Seat seat, const BidChoice& bid) {
        if (bid.preferredTrump) bySeat[seat] = bid.preferredTrump;
    }
    // The trump that the computer names for the hand's bidder.
    Suit trumpFor(const HandState& state) const { return chooseTrump(state, bySeat[state.contract->bidder]); }
};

}  // namespace qorva::rules
