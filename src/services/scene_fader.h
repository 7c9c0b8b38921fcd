#pragma once

#include "platform/device.h"

namespace qorva {

// A plain picture over the whole screen that uncovers its scene at the start and covers it again on leaving.
class SceneFader {
public:
    enum class FadeDirection { In = 0, Out = 1 };

    SceneFader(Device& device, SceneObject& fadeOutUIImage, double fadeSpeed = 0.5);

    // Covers the screen.
    void fadeoutnow() { scope_.start(Fade(FadeDirection::In)); }
    Routine Fade(FadeDirection fadeDirection);
    Routine FadeAndLoadScene(FadeDirection fadeDirection, std::string sceneToLoad);

private:
    Stage& stage_;
    SceneObject& fadeOutUIImage_;
    double fadeSpeed_;
    Scope scope_;
};

}  // namespace qorva
