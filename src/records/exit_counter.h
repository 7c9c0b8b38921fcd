// The device's view of the player's leaves from online games. The server counts them in the user's record and keeps
// the ban they bring; the device keeps a copy of that count, taken from the record whenever it reads it, and warns
// of what the next leave costs by the same rule (moves/leaves.h) and on the same day, the one of the offset from UTC
// that the record holds, or the server's when it holds none. So the warning is the charge. An ExitCounter is made
// wherever needed.
#pragma once

#include <QDate>
#include <optional>
#include <string>

#include "moves/leaves.h"
#include "platform/device.h"

namespace qorva {

class ExitCounter {
public:
    ExitCounter(Preferences& preferences, const Clock& clock) : preferences_(preferences), clock_(clock) {}
    explicit ExitCounter(Device& device) : ExitCounter(device.preferences(), device.clock()) {}

    // Takes in the count of the user's record, as read from the server.
    void follow(const tree::Value& userRecord);
    void forget();

    // The count that this leave is charged by, 1 to 3, which the device writes with it. Only the server counts it:
    // the copy changes when the record does.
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
    struct Copy {
        moves::Leaves leaves;
        std::optional<int> utcOffset;
    };
    static Copy copyOf(const tree::Value& record);
    Copy copy() const;
    void keep(const Copy& copy);
    // A record without an offset counts its day by the server's, whatever the device's own is, so that the warning
    // and the charge agree near midnight.
    static int utcOffset(const Copy& copy) { return copy.utcOffset.value_or(moves::Leaves::kServersOffsetMinutes); }

    Preferences& preferences_;
    const Clock& clock_;
};

}  // namespace qorva
