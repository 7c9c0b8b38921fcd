/*
 * Turns a finished game's record into the points each seat gains or loses. Leaving is settled
 * first, then the play of those who stayed, and seats held by computers from the start stay empty.
 */
#include "rules/points.h"

#include <algorithm>

namespace qorva::rules {

namespace {

// Keeps a figure from a stored record within what can be doubled and added up.
int wholePoints(double points) {
    constexpr double kLimit = 1e9;
    // Clamped before the cast, which is undefined beyond the range of int. The cast drops the
    // fraction, so -3.5 becomes -3.
    return static_cast<int>(std::clamp(points, -kLimit, kLimit));
}

int pointsForPlay(const SeatResult& seat, const GameResult& result) {
    // With 10 points, a seek's winner gets 20, and a loser at a factor of 0.5 pays 5.
    const double factor = !seat.won ? -result.loseFactor : result.seeked ? kSeekIncreaseScoreFactor : 1;
    return wholePoints(factor * seat.earningPoints);
}

}  // namespace

int exitPenalty(int exits) {
    return 40 * std::clamp(exits, 1, 3);
}

PerSeat<std::optional<int>> settlePoints(const GameResult& result) {
    const auto computers =
        std::ranges::count_if(result.seats, [](const SeatResult& seat) { return seat.isComputer || seat.exits; });
    const bool singlePoint = result.isPrivate && computers >= 3;

    PerSeat<std::optional<int>> points;
    for (const Seat index : kSeats) {
        const SeatResult& seat = result.seats[index];
        if (seat.exits) {
            points[index] = -exitPenalty(*seat.exits);
        } else if (!seat.isComputer) {
            const int earned = pointsForPlay(seat, result);
            // A loser's share that was cut to 0 still costs the single point.
            points[index] = !singlePoint ? earned : earned >= 1 ? 1 : -1;
        }
    }
    return points;
}

}  // namespace qorva::rules
