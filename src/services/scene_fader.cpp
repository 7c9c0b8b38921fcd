/*
 * Steps the picture's opacity once a frame, and starts uncovering the scene as soon as it is
 * constructed.
 */
#include "services/scene_fader.h"

namespace qorva {

SceneFader::SceneFader(Device& device, SceneObject& fadeOutUIImage, double fadeSpeed)
    : stage_(device.stage()), fadeOutUIImage_(fadeOutUIImage), fadeSpeed_(fadeSpeed), scope_(device.clock()) {
    scope_.start(Fade(FadeDirection::Out));
}

Routine SceneFader::Fade(FadeDirection fadeDirection) {
    const bool covering = fadeDirection == FadeDirection::In;
    fadeOutUIImage_.setActive(true);
    // `fadeSpeed_` is a duration: at 0.5, a frame of 0.1 seconds adds 0.2 to the progress, and a
    // larger value fades more slowly.
    for (double progress = 0; progress <= 1; progress += scope_.deltaTime() / fadeSpeed_) {
        fadeOutUIImage_.setOpacity(covering ? progress : 1 - progress);
        co_await nextFrame();
    }
    // The last opacity drawn can stop short of its end value, so an uncovered scene relies on this
    // deactivation.
    fadeOutUIImage_.setActive(covering);
}

Routine SceneFader::FadeAndLoadScene(FadeDirection fadeDirection, std::string sceneToLoad) {
    co_await Fade(fadeDirection);
    stage_.load(sceneToLoad);
}

}  // namespace qorva
