// A player's leaves from online games, as the server counts them in the user's record and as the device warns of
// them. The third leave of one calendar day (the player's own day, by the offset from UTC that the device told when
// the day's count began) bans from social play for a few minutes and starts the count again; each further ban lasts two
// minutes longer, up to 15, until a leave on a later day brings it back to 3. The n-th leave of a count costs 40 × n
// points, at most 120.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tree/value.h"

namespace qorva::moves {

struct Leaves {
    static constexpr std::string_view kInUser = "exits";
    // In a game's node, written by the server when maintenance came upon the game: leaving it costs nothing.
    static constexpr std::string_view kInterrupted = "interrupted";
    // The device's offset from UTC in minutes, which the owner writes, and when the server last let it change.
    static constexpr std::string_view kOffset = "utcOffset";
    static constexpr std::string_view kOffsetSince = "utcOffsetSince";
    static constexpr int kMostOffsetMinutes = 14 * 60;
    // The day of a record without an offset, on the device and the server alike: UTC's, which the server keeps.
    static constexpr int kServersOffsetMinutes = 0;
    static constexpr std::int64_t kOffsetChangesEveryMs = 86'400'000;

    static constexpr int kToBan = 3;
    static constexpr int kFirstBanMinutes = 3;
    static constexpr int kLongestBanMinutes = 15;

    // Leaves counted since `windowStart`, 1 to 3; 3 once a ban has begun, which also ends the window.
    int count = 0;
    std::optional<std::int64_t> windowStart;  // Unix milliseconds.
    // The offset from UTC, in minutes, by which the open count's day runs. A later change of the user's offset
    // applies from the next count on, so that moving midnight cannot end a day early.
    std::optional<int> windowOffset;
    int banMinutes = kFirstBanMinutes;  // Of the next ban.
    std::optional<std::int64_t> banEnds;

    // From the record's "exits"; anything malformed reads as no leave.
    static Leaves read(const tree::Value& stored);
    tree::Value stored() const;

    // Whether the next leave opens a new count: none is open, or it began on an earlier day. `utcOffsetMinutes` is
    // the user's offset now, which counts only for a count that began before the day's offset was kept.
    bool isExitTimeIntervalPassed(std::int64_t now, int utcOffsetMinutes) const;
    // This state with one leave more, counted at `now`. Its `count` is what that leave costs (× 40). A new count
    // keeps `utcOffsetMinutes` as its day's offset.
    Leaves counted(std::int64_t now, int utcOffsetMinutes) const;
    bool isBanned(std::int64_t now) const { return banEnds && *banEnds >= now; }
    // Whole seconds, 0 when there is no ban.
    int remainingBanSeconds(std::int64_t now) const;

    bool operator==(const Leaves&) const = default;
};

// The offset of a user's record; the server's when it has none or one out of bounds.
int utcOffsetOf(const tree::Value& user);

// Roughly the days between two local dates, in either order: a month counts 30 days and a year 365, so that the
// last day of a long month and the first of the next are 0 apart. Each date is {year, month 1-12, day 1-31}.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};
int DayDiff(LocalDate d1, LocalDate d2);
LocalDate localDate(std::int64_t unixMillis, int utcOffsetMinutes);

}  // namespace qorva::moves
