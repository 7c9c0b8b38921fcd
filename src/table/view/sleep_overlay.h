#pragma once

#include "platform/device.h"

namespace qorva::table {

// Covers the table when the local player's time is nearly spent. While it shows they count as away; a tap ends it,
// once the overlay has faded in.
class SleepOverlay {
public:
    SleepOverlay(Device& device, SceneObject& scene);

    bool shown() const { return sleepobj_.active(); }
    // Does nothing unless `sleepenable` is set.
    void showSleepView();
    void backfromsleep();

    // Set for every turn. Waking up clears it, so that the overlay stays away for the rest of that turn.
    bool sleepenable = false;
    // True when the overlay has come up, false when it has gone.
    Signal<bool> changed;

private:
    SceneObject& sleepobj_;
    Scope scope_;
};

}  // namespace qorva::table
