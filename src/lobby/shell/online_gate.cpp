/*
 * Combines the version check, the maintenance check and the account block into one answer, and
 * builds two update views on demand, of which only the optional one gets a close handler.
 */
#include "lobby/shell/online_gate.h"

namespace qorva::lobby {

OnlineGate::OnlineGate(Device& device, Alert& alert, Notices& notices, SceneObject& layer)
    : updateChecker(device, [this] { showAppNeedsUpdateView(); }),
      maintanceChecker(device, [&notices](const Notification& notice) { notices.handleNotification(notice); }),
      alert_(alert),
      needUpdateView_(layer, "lobby/shell/UpdateView.qml",
                      [this](SceneObject& view) {
                          view.child("updateNowBtn").onTap(scope_, [this] { updateChecker.updateNow(); });
                          view.child("hideUpdateScreen").onTap(scope_, [&view] { view.setActive(false); });
                      }),
      AppNeedsUpdateView_(layer, "lobby/shell/ForcedUpdateView.qml",
                          [this](SceneObject& view) {
                              view.child("appUpdateNowBtn").onTap(scope_, [this] { updateChecker.updateNow(); });
                          }),
      scope_(device.clock()) {}

bool OnlineGate::needsUpdateOrBlocked() {
    // The checks run as separate statements, because inside the || below a first hit would skip
    // the later ones, and the player would not see every reason.
    const bool needsUpdate = updateChecker.gameNeedsUpdate();
    const bool inMaintenance = maintanceChecker.isGameInMaintanceMode();
    if (playerBlocked) alert_.showAlert("You Are Blocked");
    return playerBlocked || needsUpdate || inMaintenance;
}

}  // namespace qorva::lobby
