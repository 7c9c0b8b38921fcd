/*
 * Wires up the lobby scene at start-up: it picks the logo, tells of a game that could not be
 * opened, starts the account flow and schedules the cloud services. What needs the cloud waits for
 * servicesReady.
 */
#include "lobby/qlogin.h"

#include "services/loading_screen.h"

namespace qorva::lobby {

qlogin::qlogin(Device& device, SceneObject& scene)
    : shell_(device, scene), offlineinfo_(device, scene.child("offlineBadge")), scope_(device.clock()) {
    const bool qorva = shell_.gameName == rules::GameName::QORVA;
    scene.child("logoQorva").setActive(qorva);
    scene.child("logoTarneeb").setActive(!qorva);

    Preferences& preferences = device.preferences();
    if (preferences.hasKey("gameIsNotAvailable")) {
        // The flag goes before the alert, so one stored notice is told once and not in each later
        // lobby.
        preferences.deleteKey("gameIsNotAvailable");
        shell_.alert.showGameIsNotAvailableAtThisTime();
    }
    preferences.setInt("social", 0);
    account_.showMycoins(preferences.getInt("mycoins"));

    account_.start();
    scope_.everyFrame([this] { pollReloadGesture(); });
    scope_.invoke("InitializeCloud", 0, [this] { InitializeCloud(); });
    shell_.started.emit();
}

void qlogin::InitializeCloud() {
    shell_.gate.updateChecker.registerUpdateCheckerChanges();
    shell_.gate.maintanceChecker.registerMaintanceCheckerChanges();
    LoadingScreen::Instance(shell_.device).setupDynamicLinking();
    // Set before the signal, because listeners such as Invitations::listen return early while it
    // is false.
    shell_.cloudDependencyChecked = true;
    shell_.servicesReady.emit();
}

void qlogin::pollReloadGesture() {
    const Input& input = shell_.device.input();
    if (input.keyDown(Key::R) || input.touchCount() > 2) shell_.endgame();
}

}  // namespace qorva::lobby
