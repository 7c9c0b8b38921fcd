#pragma once

#include <vector>

#include "platform/cloud/snapshot.h"
#include "records/records.h"

// How a leaderboard is read out of the users' records.
//
// The weekly and monthly figures are the period's start times a million plus the coins won in that period. So one
// ordered query from the current start upwards finds this period's best, and the last six digits are their coins.
namespace qorva::lobby {

inline constexpr std::int64_t kPeriodFactor = 1'000'000;
inline constexpr int kBoardSize = 20;

enum class CupMode { General, Week, Month };

struct Board {
    const char* field;
    // The key of the period's start under "consts/top_players"; null for the all-time board.
    const char* periodKey;
    const char* whenEmpty;
};

const Board& boardOf(CupMode mode);

// The users of an answer, best first, each with the figure to show as `coins`. Those without a name or a usable
// figure are left out.
std::vector<User> rankedUsers(const cloud::Snapshot& answer, CupMode mode);

}  // namespace qorva::lobby
