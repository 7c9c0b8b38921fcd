/*
 * Polls the list's velocity each frame and tweens the background to 0.94 while it moves and back
 * to 1.0 at rest.
 */
#include "hub/scroll_snap.h"

#include <cmath>
#include <utility>

#include "platform/engine/tween.h"

namespace qorva::hub {

ScrollSnapMirl::ScrollSnapMirl(Clock& clock, SceneObject& list, SceneObject& background)
    : background_(background), scope_(clock) {
    scope_.everyFrame([this, &list] { Onvaluechange(list.property("velocity").toDouble()); });
}

void ScrollSnapMirl::Onvaluechange(double horizontalVelocity) {
    const bool isRunning = horizontalVelocity != 0 && !std::isnan(horizontalVelocity);
    // Only a change of state may start a tween, or a moving list would start one every frame.
    if (std::exchange(last_isRunningcase_, isRunning) == isRunning) return;
    tween::scaleTo(scope_, background_, isRunning ? 0.94 : 1.0,
                   {.time = 0.3, .delay = 0.3, .ease = QEasingCurve::InBounce});
}

}  // namespace qorva::hub
