#pragma once

#include <optional>

#include "rules/seat.h"
#include "rules/variant.h"

namespace qorva::rules {

inline constexpr int kLowestBid = 7;
inline constexpr int kHighestBid = 13;

// What a seat says on its turn: a number of tricks, or a pass.
using Call = std::optional<int>;
inline constexpr Call kPass = std::nullopt;

// The winning bid: the bidder names trump and leads, and the bidder's team owes that many tricks.
struct Contract {
    Seat bidder = 0;
    int tricks = kLowestBid;

    bool operator==(const Contract&) const = default;
};

// The auction of one hand. The opener speaks first; the dealer is the seat before the opener.
//
// Qorva: every seat speaks once. The first may bid up to 11, the second up to 12. The dealer, who speaks last, may
// take the highest bid over by equalling it.
// Tarneeb: each bid must be higher than the last, a seat that passes drops out, and the auction ends when three have
// passed and there is a bid.
// In both, a hand that all four pass is thrown in.
//
// Everything follows from each seat's latest bid and whether it has passed, so an auction can be rebuilt from those.
struct Auction {
    GameName gameName = GameName::QORVA;
    Seat opener = 0;
    PerSeat<std::optional<int>> bids{};
    PerSeat<bool> passed{};

    Seat dealer() const { return seatBefore(opener); }
    // Whether the seat has had its last word.
    bool isOut(Seat seat) const;
    int seatsOut() const;

    std::optional<Contract> highest() const;
    // The most that may be bid now.
    int ceiling() const;
    // Whether an equal bid by this seat takes the highest bid over.
    bool mayEqual(Seat seat) const { return gameName == GameName::QORVA && seat == dealer(); }

    // Nobody once the auction is over.
    std::optional<Seat> speaker() const;
    // Whether the speaker may make this call.
    bool allows(Call call) const;
    void record(Seat seat, Call call);

    // The winning bid, once the auction is over.
    std::optional<Contract> contract() const { return speaker() ? std::nullopt : highest(); }
    bool thrownIn() const { return !speaker() && !highest(); }

    bool operator==(const Auction&) const = default;
};

}  // namespace qorva::rules
