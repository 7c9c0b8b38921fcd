/*
 * Settles finished games seat by seat and compares the points with a table. A computer's seat gets
 * no value at all, which differs from zero points.
 */
#include "rules/points.h"

#include <gtest/gtest.h>

namespace qorva::rules {
namespace {

using Points = PerSeat<std::optional<int>>;
constexpr auto kNone = std::nullopt;

constexpr SeatResult kWinner{.won = true, .earningPoints = 15};
constexpr SeatResult kLoser{.earningPoints = 15};
constexpr SeatResult kComputer{.isComputer = true, .earningPoints = 15};

// Having exits set marks a leaver, even with 0, and outweighs the win. Each leave costs 40,
// counted as at least one and at most three: 0 and 1 cost 40, 2 costs 80 and 9 costs 120.
constexpr SeatResult leaver(int exits) {
    return {.won = true, .earningPoints = 15, .exits = exits};
}

TEST(Points, FollowTheResultAndChargeLeavers) {
    const std::pair<GameResult, Points> cases[] = {
        {{{kWinner, kLoser, kWinner, kComputer}, false, 0.5}, {15, -7, 15, kNone}},
        {{{kWinner, kLoser, kWinner, kComputer}, true, 0.5}, {30, -7, 30, kNone}},
        {{{leaver(0), leaver(1), leaver(2), leaver(9)}, true, 0.5}, {-40, -40, -80, -120}},
        {{{kWinner, kComputer, kComputer, kComputer}, false, 0.5}, {15, kNone, kNone, kNone}},
        {{{kWinner, kLoser, kComputer, kComputer}, false, 0.5, true}, {15, -7, kNone, kNone}},
        // Leaving a private game costs as much; who stayed against three computers gets a single point.
        {{{kWinner, leaver(2), leaver(1), kComputer}, false, 0.5, true}, {1, -80, -40, kNone}},
        {{{kLoser, kComputer, kComputer, kComputer}, false, 0, true}, {-1, kNone, kNone, kNone}},
    };
    // A loser pays half of 15, cut to 7, and doubling raises only the winners' points, to 30.
    for (const auto& [result, points] : cases) EXPECT_EQ(settlePoints(result), points);
}

}  // namespace
}  // namespace qorva::rules
