#include "table/view/sleep_overlay.h"

namespace qorva::table {

SleepOverlay::SleepOverlay(Device& device, SceneObject& scene)
    : sleepobj_(scene.child("sleepobj")), scope_(device.clock()) {
    sleepobj_.onTap(scope_, [this] { backfromsleep(); });
}

void SleepOverlay::showSleepView() {
    if (!sleepenable || shown()) return;
    sleepobj_.setActive(true);
    changed.emit(true);
}

void SleepOverlay::backfromsleep() {
    sleepenable = false;
    sleepobj_.setActive(false);
    changed.emit(false);
}

}  // namespace qorva::table
