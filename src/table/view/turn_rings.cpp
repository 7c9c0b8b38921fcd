/*
 * Drives each seat's ring through filling, counting down and draining. A run first drains the
 * other rings, then starts a routine that takes over the seat's ring and counts it down. The
 * direction last recorded for a ring keeps a fill or drain from being started twice.
 */
#include "table/view/turn_rings.h"

#include "platform/engine/tween.h"

namespace qorva::table {
namespace {

// What another seat's ring keeps until it is drained, to show whose move is awaited.
constexpr double kSliver = 0.07;

}  // namespace

TurnRings::TurnRings(Device& device, SceneObject& scene)
    : rings_(scene, "progressplayer"),
      timers_(scene, "timer"),
      timerlbl_(scene.child("timerlbl")),
      scope_(device.clock()) {}

void TurnRings::run(Seat seat, Countdown countdown) {
    stoploadingcircles(seat);
    forceprogress(seat, Direction::Up);
    scope_.start(progresstween(seat, std::move(countdown)), &progresstweencoroutines_);
}

void TurnRings::stoploadingcircles(std::optional<Seat> except) {
    progresstweencoroutines_.stopAll();
    for (const Seat seat : kSeats) {
        if (seat == except) continue;
        forceprogress(seat, Direction::Down);
        timers_[seat].setActive(false);
    }
    // An empty `except` also differs from the local seat, so stopping every ring resets the label.
    if (except != kLocalSeat) showCountdown(0);
}

void TurnRings::manageTimers(Seat seat, int seconds) {
    timers_[seat].setText(std::to_string(seconds));
    timers_.showOnly(seat);
}

void TurnRings::forceprogress(Seat seat, Direction direction) {
    // A ring already moving that way is left to finish; restarting it would stretch the time.
    if (std::exchange(typecase_[seat], direction) == direction) return;
    Ring& ring = rings_[seat];
    ring.tweens().stopAll();
    tween::value(scope_, ring, ring.fill(), direction == Direction::Up ? 1 : 0,
                 [&ring](double fill) { ring.setFill(fill); }, {.time = delayprogressfill});
}

// The countdown is taken by value because the routine goes on after run() has returned.
Routine TurnRings::progresstween(Seat seat, Countdown countdown) {
    co_await seconds(0.01);
    // Forgets the fill. Otherwise a second run for the same seat would still find Up recorded, and
    // forceprogress would leave the old countdown going.
    typecase_[seat] = Direction::None;
    Ring& ring = rings_[seat];
    ring.tweens().stopAll();
    // The floor affects only the drawing: at a share of 0.03 another seat's ring stays at 0.07,
    // while onTick still gets 0.03.
    const auto show = [&ring, least = seat == kLocalSeat ? 0 : kSliver, onTick = countdown.onTick](double left) {
        ring.setFill(std::max(left, least));
        if (onTick) onTick(left);
    };
    tween::value(scope_, ring, 1, 0, show, {.time = countdown.seconds, .onComplete = countdown.onTimeout});
}

}  // namespace qorva::table
