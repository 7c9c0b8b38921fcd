#include "records/exit_counter.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <limits>

#include "records/consts.h"

namespace qorva {

namespace {

constexpr int kExitsToBan = 3;
constexpr int kFirstBanMinutes = 3;
constexpr int kBanGrowthMinutes = 2;
constexpr int kLongestBanMinutes = 15;

// A stored time is the UTC instant in ticks of 100 ns since the year 1, with the top bit set to mark it as local.
constexpr std::int64_t kTicksPerMilli = 10'000;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();

QDate localDate(std::int64_t unixMillis) {
    return QDateTime::fromMSecsSinceEpoch(unixMillis).date();
}

}  // namespace

int ExitCounter::setPlayerExitTimes() {
    int count = 1;
    if (isExitTimeIntervalPassed()) {
        // A ban deletes the window, so only a new day brings the ban's length back down.
        if (storedTime(Consts::PLAYER_EXIT_INTERVAL_RESET)) {
            preferences_.setInt(Consts::PLAYER_EXIT_BAN_PERIOD, kFirstBanMinutes);
        }
        storeTime(Consts::PLAYER_EXIT_INTERVAL_RESET, clock_.unixMillis());
    } else {
        count = std::min(preferences_.getInt(Consts::PLAYER_EXIT_TIMES_COUNT), kExitsToBan - 1) + 1;
        if (count == kExitsToBan) ban();
    }
    preferences_.setInt(Consts::PLAYER_EXIT_TIMES_COUNT, count);
    return count;
}

void ExitCounter::ban() {
    const int minutes = preferences_.getInt(Consts::PLAYER_EXIT_BAN_PERIOD, kFirstBanMinutes);
    storeTime(Consts::PLAYER_EXIT_SCHEDULED_BAN_TIME, clock_.unixMillis() + minutes * std::int64_t{60'000});
    preferences_.setInt(Consts::PLAYER_EXIT_BAN_PERIOD, std::min(minutes + kBanGrowthMinutes, kLongestBanMinutes));
    preferences_.deleteKey(Consts::PLAYER_EXIT_INTERVAL_RESET);
}

int ExitCounter::getPlayerExitTimes() const {
    return preferences_.getInt(Consts::PLAYER_EXIT_TIMES_COUNT, 1);
}

bool ExitCounter::isExitTimeIntervalPassed() const {
    const auto start = storedTime(Consts::PLAYER_EXIT_INTERVAL_RESET);
    return !start || DayDiff(localDate(clock_.unixMillis()), localDate(*start)) > 0;
}

bool ExitCounter::isPlayerExitGameBanned() const {
    const auto end = storedTime(Consts::PLAYER_EXIT_SCHEDULED_BAN_TIME);
    return end && *end >= clock_.unixMillis();
}

int ExitCounter::getRemainingExitGameBanned() const {
    const auto end = storedTime(Consts::PLAYER_EXIT_SCHEDULED_BAN_TIME);
    return end ? static_cast<int>(std::max<std::int64_t>(0, (*end - clock_.unixMillis()) / 1000)) : 0;
}

std::optional<std::string> ExitCounter::exitWarning() const {
    if (isExitTimeIntervalPassed()) return "ستخسر ٤٠ نقطة فى حالة خروجك من الجلسة";
    const int exits = getPlayerExitTimes();
    if (exits == 1) return " ستخسر ٨٠ نقطة فى حالة خروجك للمرة الثانية";
    if (exits == 2) return " ستخسر ١٢٠ نقطة فى حالة خروجك للمرة الثالثة وستقوم بالانتظار لحين انتهاء الاجيام السابقة";
    if (exits >= kExitsToBan) return " ستخسر ١٢٠ نقطة فى حالة خروجك";
    return std::nullopt;
}

void ExitCounter::setExitLosePointsTextOnExit(SceneObject& lastGameExitView) const {
    SceneObject* points = lastGameExitView.find("points");
    const auto warning = exitWarning();
    if (points != nullptr && warning) points->setText(*warning);
}

int ExitCounter::DayDiff(QDate d1, QDate d2) {
    const auto [earlier, later] = std::minmax(d1, d2);
    return (later.month() - earlier.month()) * 30 + (later.year() - earlier.year()) * 365 + later.day() - earlier.day();
}

std::optional<std::int64_t> ExitCounter::storedTime(const std::string& key) const {
    const std::string text = preferences_.getString(key);
    std::int64_t stored = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), stored).ec != std::errc()) return std::nullopt;
    return ((stored & ~kLocalBit) - kTicksAtUnixEpoch) / kTicksPerMilli;
}

void ExitCounter::storeTime(const std::string& key, std::int64_t unixMillis) {
    preferences_.setString(key, std::to_string((unixMillis * kTicksPerMilli + kTicksAtUnixEpoch) | kLocalBit));
}

}  // namespace qorva
