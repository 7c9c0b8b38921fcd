#include "table/view/sleep_overlay.h"

#include "platform/engine/tween.h"
#include "widgets/effects.h"

namespace qorva::table {
namespace {

// The overlay comes up under a finger that may be about to tap a card, so it wakes nobody before it nearly shows.
constexpr double kFadeInTime = 0.4;
constexpr double kWakingOpacity = 0.9;

}  // namespace

SleepOverlay::SleepOverlay(Device& device, SceneObject& scene)
    : sleepobj_(scene.child("sleepobj")), scope_(device.clock()) {
    sleepobj_.onTap(scope_, [this] {
        if (sleepobj_.opacity() > kWakingOpacity) backfromsleep();
    });
}

void SleepOverlay::showSleepView() {
    if (!sleepenable || shown()) return;
    sleepobj_.setActive(true);
    sleepobj_.setOpacity(0);
    tween::fadeTo(scope_, sleepobj_, 1, {.time = kFadeInTime});
    SceneObject& taptoplay = sleepobj_.child("taptoplay");
    taptoplay.setOpacity(1);
    effects::fadeinouttaptoplay(scope_, taptoplay);
    changed.emit(true);
}

void SleepOverlay::backfromsleep() {
    sleepenable = false;
    effects::forceStop(sleepobj_);
    sleepobj_.setActive(false);
    effects::forceStop(sleepobj_.child("taptoplay"));
    changed.emit(false);
}

}  // namespace qorva::table
