#pragma once

#include <string>

#include "platform/engine/drawn.h"
#include "platform/engine/scene_object.h"

// Small effects that a scene puts on its objects. Each runs until its scope or its object ends, or until the
// object's tweens are stopped.
namespace qorva::effects {

// Scales the object by `factor` and back, `time` seconds each way, in a tween named "scaling".
void pulse(Scope& scope, SceneObject& object, double factor, double time);
// Pulses to 0.97 and back, 1 s each way, unless something already animates the object.
void AnimateButtonslogo(Scope& scope, SceneObject& object);
// Pulses to 0.97 and back, 2 s each way.
void AnimateDialoguesLogo(Scope& scope, SceneObject& object);
// Pulses to 0.9 and back, 0.6 s each way.
void animategoldendgame(Scope& scope, SceneObject& object);
void forceStop(SceneObject& object);

// Spins the object about its vertical axis, like a coin, at 100 degrees a second.
void Rotate(Scope& scope, SceneObject& object);
// Blinks the object, 1 s out and 1 s in. One that starts half transparent stays as it is.
void fadeinouttaptoplay(Scope& scope, SceneObject& object);
// Fills the ring once.
void CiclularProgress(Scope& scope, Ring& ring, int timeToComplete = 3);

// Lays the Latin letters and digits out once in the label's font, so that they are ready, then shows `name`.
void adjustfontproblemstartup(SceneObject& label, const std::string& name);

// Lets the object be dragged, its middle under the pointer.
void MakeA3DObjectDraggable(Scope& scope, SceneObject& object);

}  // namespace qorva::effects
