#pragma once

#include <QUrl>
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/engine/animator.h"

namespace qorva {

// The overlay that covers every scene switch for at least two seconds. It outlives the scenes, so it is also
// where opened room links arrive.
class LoadingScreen {
public:
    static constexpr double MIN_TIME_TO_SHOW = 2.0;

    static LoadingScreen& Instance(Device& device) { return device.shared<LoadingScreen>(); }
    explicit LoadingScreen(Device& device);

    // Switches to a scene. A switch that is still pending is replaced; for a scene that does not exist the
    // overlay goes away again and the open scene stays.
    void Show(const std::string& scene);
    void setLoadingImages();

    // From now on, opened links are received in every scene.
    void setupDynamicLinking();
    void destroyDynamicLinking() { links_.reset(); }
    void OnDynamicLink(const QUrl& url);
    // Reloads the lobby so that it joins the room that `code0`, a link's path, names.
    void endGameDynamicLink(const std::string& code0);

    // From Show() until the overlay has left the screen.
    bool covering() const { return overlay_.active(); }

private:
    void Hide();
    void update();
    void setFill(double height);

    Device& device_;
    SceneObject& overlay_;
    SceneObject& LiquidGa_;
    Animator animator_;
    std::shared_ptr<SceneLoad> currentLoadingOperation_;
    double timeElapsed_ = 0;
    Subscription links_;
    Scope scope_;
};

}  // namespace qorva
