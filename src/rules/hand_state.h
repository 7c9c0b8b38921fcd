#pragma once

#include <optional>

#include "rules/auction.h"
#include "rules/card.h"
#include "rules/trick.h"
#include "rules/trump.h"

namespace qorva::rules {

enum class Stage { Bidding, ThrownIn, TrumpChoice, Play, TrickComplete, Over };

// One hand from the deal to the last trick, as plain data: it can be played forward move by move, or be written
// whole from a stored game. The moves expect to be legal; ask first.
struct HandState {
    Hands hands{};
    Auction auction;
    std::optional<Contract> contract;
    std::optional<Suit> trump;
    // Who leads the trick on the table, or the next one.
    Seat leader = 0;
    Trick trick;
    // Tricks collected so far, in all and by team.
    int round = 0;
    PerTeam tricks{};

    static HandState dealt(GameName gameName, const Hands& hands, Seat opener);

    Stage stage() const;
    // Who must bid, name trump or play; nobody in the other stages.
    std::optional<Seat> turn() const;

    // Needs a contract.
    TrumpChoice trumpChoice() const;
    // Empty unless it is the seat's turn to play.
    CardSet playable(Seat seat) const;

    void call(Seat seat, Call call);
    void nameTrump(Suit suit);
    void play(Seat seat, Card card);
    // Counts the complete trick, clears the table and answers with the card that won.
    Play collect();

    bool operator==(const HandState&) const = default;
};

}  // namespace qorva::rules
