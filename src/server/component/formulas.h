// Every formula of the economy: what a game is worth, and what its points do to an account. docs/server.md explains
// them.
#pragma once

#include <cstdint>

#include "tree/value.h"

namespace qorva::server {

inline constexpr int kStakeLevels = 3;
inline constexpr int kGradesPerStakeLevel = 4;
// Grades run from 0 to this, one for every few wins.
inline constexpr std::int64_t kTopGrade = kStakeLevels * kGradesPerStakeLevel - 1;
// The share of a game's points that a loser pays.
inline constexpr double kLoseFactor = 0.5;

// What a winner gets. `stakeLevel` is 0 to 2; `shots` is 1, 5, or more for a game to the total.
int earningPoints(int stakeLevel, int shots);
// The highest stake level open to a user of this grade.
int highestStakeLevel(int grade);

// In Unix seconds. A week begins on Saturday, a month on its first day, both at midnight UTC.
struct PeriodStarts {
    std::int64_t week = 0;
    std::int64_t month = 0;

    static PeriodStarts at(std::int64_t unixMilliseconds);
    friend bool operator==(const PeriodStarts&, const PeriodStarts&) = default;
};

// What one game did for one person. A leave is neither a win nor a loss, so it earns no experience.
struct Credit {
    int points = 0;
    bool won = false;
    bool left = false;
};

// The figures that the server keeps in the record `user`, as they stand after the game.
tree::Object creditedFigures(const tree::Value& user, Credit credit, PeriodStarts periods);

}  // namespace qorva::server
