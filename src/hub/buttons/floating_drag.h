#pragma once

#include "platform/device.h"

namespace qorva::hub {

// Lets the floating button be dragged out of the way, and remembers where to across scenes and restarts.
class FloatingDrag {
public:
    FloatingDrag(Device& device, SceneObject& button);

private:
    void OnDrag(Vec2 pointer);
    void returnToSavedPlace();

    Device& device_;
    SceneObject& button_;
    Scope scope_;
};

}  // namespace qorva::hub
