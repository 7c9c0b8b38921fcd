#pragma once

#include <optional>

#include "rules/seat.h"

// What an online game is worth to each seat once it is over. Every device and the server work it out alike.
//
// A winner gets the seat's points, doubled for a seek, and a loser pays a share of them. Who left pays for leaving,
// whatever the result: 40 for each leave of the day's count, 120 at most, in a private game too, where the warning
// hides the figure. A private game against three computers is worth a single point either way to those who stayed.
namespace qorva::rules {

inline constexpr int kSeekIncreaseScoreFactor = 2;

struct SeatResult {
    bool won = false;
    // A computer from the start. The seat of a person who left counts as one too.
    bool isComputer = false;
    int earningPoints = 0;
    // For a person who left: how many games they had left that day, this one included.
    std::optional<int> exits;
};

struct GameResult {
    PerSeat<SeatResult> seats;
    bool seeked = false;
    double loseFactor = 0;
    bool isPrivate = false;
};

// 40 for each exit, 120 at most.
int exitPenalty(int exits);

// Nothing for a seat that no person ever held.
PerSeat<std::optional<int>> settlePoints(const GameResult& result);

}  // namespace qorva::rules
