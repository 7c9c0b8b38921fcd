/*
 * Keeps the count of leaves as a value: `read` brings a stored record within bounds, `counted`
 * returns the state after one leave more without changing its own object, and `stored` writes a
 * state back. Whether a leave joins the open count rests on `localDate` and `DayDiff`, with both
 * times dated by the same offset.
 */
#include "moves/leaves.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace qorva::moves {
namespace {

using tree::child;

constexpr int kBanGrowthMinutes = 2;
constexpr std::int64_t kMinuteMs = 60'000;

std::optional<std::int64_t> timeAt(const tree::Value& stored, std::string_view key) {
    return tree::asInteger(child(stored, key));
}

}  // namespace

Leaves Leaves::read(const tree::Value& stored) {
    Leaves leaves;
    leaves.count =
        static_cast<int>(std::clamp<std::int64_t>(tree::asInteger(child(stored, "count")).value_or(0), 0, kToBan));
    leaves.windowStart = timeAt(stored, "windowStart");
    if (const auto offset = tree::asInteger(child(stored, "windowOffset"));
        offset && std::abs(*offset) <= kMostOffsetMinutes) {
        leaves.windowOffset = static_cast<int>(*offset);
    }
    leaves.banMinutes = static_cast<int>(std::clamp<std::int64_t>(
        tree::asInteger(child(stored, "banMinutes")).value_or(kFirstBanMinutes), kFirstBanMinutes, kLongestBanMinutes));
    leaves.banEnds = timeAt(stored, "banEnds");
    return leaves;
}

tree::Value Leaves::stored() const {
    // An empty field gets no key, and `read` turns the missing key back into an empty field.
    tree::Object stored{{"count", count}, {"banMinutes", banMinutes}};
    if (windowStart) stored["windowStart"] = *windowStart;
    if (windowStart && windowOffset) stored["windowOffset"] = *windowOffset;
    if (banEnds) stored["banEnds"] = *banEnds;
    return stored;
}

bool Leaves::isExitTimeIntervalPassed(std::int64_t now, int utcOffsetMinutes) const {
    if (!windowStart) return true;
    const int offset = windowOffset.value_or(utcOffsetMinutes);
    return DayDiff(localDate(now, offset), localDate(*windowStart, offset)) > 0;
}

Leaves Leaves::counted(std::int64_t now, int utcOffsetMinutes) const {
    Leaves next = *this;
    if (isExitTimeIntervalPassed(now, utcOffsetMinutes)) {
        // A ban ends the window, so only a new day brings the ban's length back down.
        if (windowStart) next.banMinutes = kFirstBanMinutes;
        next.windowStart = now;
        next.windowOffset = utcOffsetMinutes;
        next.count = 1;
        return next;
    }
    // A stored count of 3 with a window still open gives 3 again, not 4, so the ban below still
    // follows.
    next.count = std::min(count, kToBan - 1) + 1;
    if (next.count == kToBan) {
        // The ban takes its length from before the growth: 3 minutes make `now` + 180,000, and the
        // ban after that is 5 minutes, then 7, until 15 holds.
        next.banEnds = now + banMinutes * kMinuteMs;
        next.banMinutes = std::min(banMinutes + kBanGrowthMinutes, kLongestBanMinutes);
        // With no window open, the next leave starts again at 1, even on the same day.
        next.windowStart.reset();
        next.windowOffset.reset();
    }
    return next;
}

int Leaves::remainingBanSeconds(std::int64_t now) const {
    // The division drops a part second: 1,999 ms left give 1.
    return banEnds ? static_cast<int>(std::max<std::int64_t>(0, (*banEnds - now) / 1000)) : 0;
}

int utcOffsetOf(const tree::Value& user) {
    const std::int64_t minutes = tree::asInteger(child(user, Leaves::kOffset)).value_or(Leaves::kServersOffsetMinutes);
    return std::abs(minutes) <= Leaves::kMostOffsetMinutes ? static_cast<int>(minutes) : Leaves::kServersOffsetMinutes;
}

int DayDiff(LocalDate d1, LocalDate d2) {
    const auto key = [](const LocalDate& date) { return std::tuple(date.year, date.month, date.day); };
    const auto [earlier, later] = key(d1) <= key(d2) ? std::pair(d1, d2) : std::pair(d2, d1);
    // 28 February to 1 March gives 30 + 1 - 28 = 3, and 31 December to 1 January gives -330 + 365
    // - 30 = 5.
    return (later.month - earlier.month) * 30 + (later.year - earlier.year) * 365 + later.day - earlier.day;
}

LocalDate localDate(std::int64_t unixMillis, int utcOffsetMinutes) {
    using namespace std::chrono;
    // The shift must come before the cut to whole days: 00:30 UTC at an offset of -60 falls on the
    // day before.
    const auto local = sys_time<milliseconds>(milliseconds(unixMillis)) + minutes(utcOffsetMinutes);
    const year_month_day date{floor<days>(local)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace qorva::moves
