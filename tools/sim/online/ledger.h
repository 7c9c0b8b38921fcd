#pragma once

#include <map>

#include "sim/online/participant.h"

namespace qorva::sim {

// The people's accounts, before and after their game. It does its own sums, so that a fault in the server's shows.
class Ledger {
public:
    // Gives most of the accounts a past, in which there are coins to lose, and notes them all.
    Ledger(World& world, const OnlineParty& party, const Participants& people);

    // Throws at the first figure that did not change by exactly its owner's points. Answers with the points by user,
    // as the scoring record must hold them.
    boost::json::object checkCredited() const;

private:
    struct Figures {
        std::int64_t coins = 0;
        std::int64_t weekly = 0;
        std::int64_t monthly = 0;
        std::int64_t wins = 0;
        std::int64_t losses = 0;
    };

    void inventPast(rules::Seat seat);
    Figures read(rules::Seat seat) const;
    void check(rules::Seat seat, const Figures& due) const;
    int pointsOf(rules::Seat seat, const table::Award& award) const;
    std::optional<std::int64_t> exitsOf(rules::Seat seat) const;
    std::int64_t periodBase(const std::string& period) const;

    World& world_;
    const OnlineParty& party_;
    std::map<rules::Seat, Figures> before_;
};

}  // namespace qorva::sim
