// What an honest device writes to a game's node: on its seat's turn the computer's choice in its own name, and the
// moves that belong to no seat, each through the move transaction on the node as it last saw it.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>

#include "moves/game_node.h"
#include "moves/judge.h"
#include "moves/move_transaction.h"
#include "tree/value.h"

namespace qorva::load {

// The record with which a game of these players begins, made as the matchmaker makes one.
tree::Value newGameRecord(const std::string& id, const std::string& instance, std::span<const std::string> players,
                          int stakeLevel, int shots, std::mt19937& random);

// The number of moves that a game's stored "current action" has taken.
std::int64_t movesIn(const tree::Value& action);

class HonestPlay {
public:
    // `players` in play order, as the game's record has them.
    HonestPlay(const moves::SeatIds& players, int stakeLevel, int shots);
    explicit HonestPlay(const moves::GameTerms& terms);
    // Reads the players and terms from the game's record.
    static HonestPlay of(const tree::Value& game);

    struct Turn {
        moves::Due move = moves::Due::Nothing;
        // The seat, in play order, whose move it is; none for a move that belongs to no seat.
        std::optional<rules::Seat> seat;
    };
    Turn due(const tree::Value& action) const;

    // The node as the transaction of the device at `seat` leaves it. Throws when the transaction refuses the move,
    // or when it is another seat's.
    tree::Value move(tree::Value action, rules::Seat seat, std::mt19937& random) const;

    const moves::SeatIds& players() const { return players_; }
    std::optional<rules::Seat> seatOf(const std::string& uid) const { return moves::findSeat(players_, uid); }

private:
    moves::SeatIds from(rules::Seat seat) const;

    moves::SeatIds players_;
    moves::Writer writer_;  // As the first seat's device, awake with all others.
};

}  // namespace qorva::load
