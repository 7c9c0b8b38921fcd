#include "lobby/qlogin.h"

#include "services/loading_screen.h"

namespace qorva::lobby {

qlogin::qlogin(Device& device, SceneObject& scene) : shell_(device, scene), scope_(device.clock()) {
    const bool qorva = shell_.gameName == rules::GameName::QORVA;
    scene.child("logoQorva").setActive(qorva);
    scene.child("logoTarneeb").setActive(!qorva);

    Preferences& preferences = device.preferences();
    if (preferences.hasKey("gameIsNotAvailable")) {
        preferences.deleteKey("gameIsNotAvailable");
        shell_.alert.showGameIsNotAvailableAtThisTime();
    }
    preferences.setInt("social", 0);

    account_.start();
    scope_.everyFrame([this] { pollReloadGesture(); });
    scope_.invoke("InitializeCloud", 0, [this] { InitializeCloud(); });
    shell_.started.emit();
}

void qlogin::InitializeCloud() {
    shell_.gate.updateChecker.registerUpdateCheckerChanges();
    shell_.gate.maintanceChecker.registerMaintanceCheckerChanges();
    LoadingScreen::Instance(shell_.device).setupDynamicLinking();
    watchServer();
    shell_.cloudDependencyChecked = true;
    shell_.servicesReady.emit();
}

// The badge probes only while the database is out of reach, or every idle lobby would cost the server a new
// connection each second.
void qlogin::watchServer() {
    const auto follow = [this, &badge = shell_.scene.child("offlineBadge")](const auto& connected) {
        offlineinfo_.reset();
        badge.setOpacity(0);
        if (connected && !connected->isTrue()) offlineinfo_.emplace(shell_.device, badge);
    };
    scope_.keep(shell_.device.cloud().database().reference(cloud::kConnected).onValue(follow));
}

void qlogin::pollReloadGesture() {
    const Input& input = shell_.device.input();
    if (input.keyDown(Key::R) || input.touchCount() > 2) shell_.endgame();
}

}  // namespace qorva::lobby
