#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "platform/engine/task.h"

namespace qorva {

// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

// The passes of one frame, in order. Delayed calls and routines that are due run between Pump and Update.
enum class Phase { Pump, Update, Tween, LateUpdate };

// The one clock of a device. The app advances it from the display, tests and the simulator by hand.
// Game code schedules on it through a Scope.
class Clock {
public:
    explicit Clock(std::int64_t unixMillis = 0) { setUnixMillis(unixMillis); }
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Runs one frame that lasted `seconds` of real time.
    void advance(double seconds);

    double time(TimeBase base = TimeBase::Game) const { return line(base).now; }
    double deltaTime(TimeBase base = TimeBase::Game) const { return line(base).delta; }
    std::uint64_t frame() const { return frame_; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    // The device's wall clock, which may be wrong by any amount.
    std::int64_t unixMillis() const;
    void setUnixMillis(std::int64_t now);
    // How far the device's local time is ahead of UTC now, in minutes: the system's, unless one was set.
    int utcOffsetMinutes() const;
    void setUtcOffsetMinutes(std::optional<int> minutes) { utcOffset_ = minutes; }

    // Runs the task once `delay` has passed, never within the current frame, and again after each wait it asks for.
    void schedule(std::shared_ptr<Task> task, double delay, TimeBase base);
    // Runs the task in every frame from the next one on.
    void everyFrame(std::shared_ptr<Task> task, Phase phase);

private:
    struct Due {
        double time;
        std::uint64_t order;
        std::shared_ptr<Task> task;
        bool operator<(const Due& other) const { return time != other.time ? time > other.time : order > other.order; }
    };
    struct Timeline {
        double now = 0;
        double delta = 0;
        std::priority_queue<Due> waiting;
    };
    struct Pass {
        std::vector<std::shared_ptr<Task>> tasks;
        std::size_t admitted = 0;
    };

    const Timeline& line(TimeBase base) const { return lines_[static_cast<int>(base)]; }
    void runDue(Timeline& line, std::uint64_t scheduledBefore);
    void runPass(Phase phase);

    std::array<Timeline, 2> lines_;
    std::array<Pass, 4> passes_;
    std::uint64_t order_ = 0;
    std::uint64_t frame_ = 0;
    double timeScale_ = 1;
    double startMillis_ = 0;
    std::optional<int> utcOffset_;
};

// Sums of frame times are not exact; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace qorva
