#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/engine/drawn.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// The time a ring takes to fill or drain. It is taken off every turn time.
inline constexpr double delayprogressfill = 0.5;

struct Countdown {
    double seconds = 0;
    std::function<void()> onTimeout;
    // With the share of the time that is left, in every frame.
    std::function<void(double)> onTick;
};

// The countdown ring and the seconds label of each seat.
class TurnRings {
public:
    TurnRings(Device& device, SceneObject& scene);

    // Runs the seat's ring from full to empty, and drains the others.
    void run(Seat seat, Countdown countdown);
    // Drains every ring but that seat's. A drained ring's time-out never comes. The countdown reads 0, but while the
    // local player's ring runs on.
    void stoploadingcircles(std::optional<Seat> except = std::nullopt);
    // Shows the seat's label and hides the others.
    void manageTimers(Seat seat, int seconds);
    // The online countdown, which tells the whole seconds left of any seat's turn.
    void showCountdown(int seconds) { timerlbl_.setText(std::to_string(seconds)); }

private:
    enum class Direction { None, Up, Down };

    void forceprogress(Seat seat, Direction direction);
    Routine progresstween(Seat seat, Countdown countdown);

    SeatObjects<Ring> rings_;
    SeatObjects<> timers_;
    SceneObject& timerlbl_;
    PerSeat<Direction> typecase_{};
    RoutineList progresstweencoroutines_;
    Scope scope_;
};

}  // namespace qorva::table
