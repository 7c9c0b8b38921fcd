#include "server/component/formulas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace qorva::server {
namespace {

constexpr std::int64_t kWinsPerGrade = 5;

constexpr std::int64_t kExperienceForWin = 3;
constexpr std::int64_t kExperienceForLoss = 1;
// Leaving level n takes n times this.
constexpr std::int64_t kExperiencePerLevel = 5;

// What the app shows for a record without coins.
constexpr std::int64_t kStartingCoins = 100;
// The app reads every figure as a 32-bit number.
constexpr std::int64_t kMaxFigure = 2'000'000'000;
constexpr std::int64_t kPeriodScale = 1'000'000;

std::int64_t bounded(std::int64_t figure) {
    return std::clamp<std::int64_t>(figure, 0, kMaxFigure);
}

// The period's start, then its coins in six digits. A value of an earlier period is lower than any of this one, so the
// boards reset without a write to any user.
std::int64_t periodValue(const tree::Value& stored, std::int64_t start, int points) {
    const std::int64_t value = tree::asInteger(stored).value_or(0);
    const std::int64_t coins = value / kPeriodScale == start ? value % kPeriodScale : 0;
    return start * kPeriodScale + std::clamp<std::int64_t>(coins + points, 0, kPeriodScale - 1);
}

struct Level {
    std::int64_t number;
    std::int64_t percent;
};

Level levelFor(std::int64_t experience) {
    std::int64_t level = 1;
    for (; experience >= level * kExperiencePerLevel; ++level) experience -= level * kExperiencePerLevel;
    return {level, experience * 100 / (level * kExperiencePerLevel)};
}

}  // namespace

// No loss costs more than the 40 coins of leaving, so that it never pays to run from one.
int earningPoints(int stakeLevel, int shots) {
    constexpr std::array<std::array<int, 3>, kStakeLevels> kPoints{{{20, 30, 40}, {30, 45, 60}, {40, 60, 80}}};
    return kPoints.at(stakeLevel)[shots <= 1 ? 0 : shots <= 5 ? 1 : 2];
}

int highestStakeLevel(int grade) {
    return std::clamp(grade / kGradesPerStakeLevel, 0, kStakeLevels - 1);
}

PeriodStarts PeriodStarts::at(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds(unixMilliseconds)));
    const year_month_day date(today);
    const auto unixSeconds = [](sys_days day) { return sys_seconds(day).time_since_epoch().count(); };
    return {unixSeconds(today - (weekday(today) - Saturday)), unixSeconds(date.year() / date.month() / 1)};
}

tree::Object creditedFigures(const tree::Value& user, Credit credit, PeriodStarts periods) {
    const auto figure = [&](std::string_view key, std::int64_t absent = 0) {
        return bounded(tree::asInteger(tree::child(user, key)).value_or(absent));
    };
    const std::int64_t wins = bounded(figure("wins") + (credit.won && !credit.left ? 1 : 0));
    const std::int64_t loses = bounded(figure("loses") + (credit.won || credit.left ? 0 : 1));
    const Level level = levelFor(wins * kExperienceForWin + loses * kExperienceForLoss);
    return {{"coins", bounded(figure("coins", kStartingCoins) + credit.points)},
            {"coins_weekly", periodValue(tree::child(user, "coins_weekly"), periods.week, credit.points)},
            {"coins_monthly", periodValue(tree::child(user, "coins_monthly"), periods.month, credit.points)},
            {"wins", wins},
            {"loses", loses},
            {"level", level.number},
            {"levelPercent", level.percent},
            {"grade", std::max(figure("grade"), std::min(wins / kWinsPerGrade, kTopGrade))}};
}

}  // namespace qorva::server
