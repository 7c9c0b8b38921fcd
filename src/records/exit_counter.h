// Counts the online games that the player has left today. The third leave bans from social play for some minutes,
// and each further ban is longer. All of it lives in the preferences, so an ExitCounter is made wherever needed.
#pragma once

#include <QDate>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/device.h"

namespace qorva {

class ExitCounter {
public:
    ExitCounter(Preferences& preferences, const Clock& clock) : preferences_(preferences), clock_(clock) {}
    explicit ExitCounter(Device& device) : ExitCounter(device.preferences(), device.clock()) {}

    // Counts one leave and answers with the day's count, 1 to 3.
    int setPlayerExitTimes();
    int getPlayerExitTimes() const;
    // Whether the next leave is the first of a new day.
    bool isExitTimeIntervalPassed() const;

    bool isPlayerExitGameBanned() const;
    // Whole seconds.
    int getRemainingExitGameBanned() const;

    // Writes what the next leave costs into the view's child "points".
    void setExitLosePointsTextOnExit(SceneObject& lastGameExitView) const;
    std::optional<std::string> exitWarning() const;

    // Roughly the days between two dates, in either order: a month counts 30 days and a year 365.
    static int DayDiff(QDate d1, QDate d2);

private:
    void ban();
    std::optional<std::int64_t> storedTime(const std::string& key) const;
    void storeTime(const std::string& key, std::int64_t unixMillis);

    Preferences& preferences_;
    const Clock& clock_;
};

}  // namespace qorva
