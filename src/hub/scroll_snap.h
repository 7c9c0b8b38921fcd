#pragma once

#include "platform/engine/scene_object.h"

namespace qorva::hub {

// Lets the menu's background step back a little while the list of games moves.
class ScrollSnapMirl {
public:
    ScrollSnapMirl(Clock& clock, SceneObject& list, SceneObject& background);

    void Onvaluechange(double horizontalVelocity);

private:
    SceneObject& background_;
    bool last_isRunningcase_ = false;
    Scope scope_;
};

}  // namespace qorva::hub
