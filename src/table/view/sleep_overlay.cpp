#include "table/view/sleep_overlay.h"

#include "widgets/effects.h"

namespace qorva::table {

SleepOverlay::SleepOverlay(Device& device, SceneObject& scene)
    : sleepobj_(scene.child("sleepobj")), scope_(device.clock()) {
    sleepobj_.onTap(scope_, [this] { backfromsleep(); });
}

void SleepOverlay::showSleepView() {
    if (!sleepenable || shown()) return;
    sleepobj_.setActive(true);
    SceneObject& taptoplay = sleepobj_.child("taptoplay");
    taptoplay.setOpacity(1);
    effects::fadeinouttaptoplay(scope_, taptoplay);
    changed.emit(true);
}

void SleepOverlay::backfromsleep() {
    sleepenable = false;
    sleepobj_.setActive(false);
    effects::forceStop(sleepobj_.child("taptoplay"));
    changed.emit(false);
}

}  // namespace qorva::table
