#include "lobby/shell/online_gate.h"

namespace qorva::lobby {

OnlineGate::OnlineGate(Device& device, Alert& alert, Notices& notices, SceneObject& layer)
    : updateChecker(device, [this] { showUpdateScreen(); }),
      maintanceChecker(device, [&notices](const Notification& notice) { notices.handleNotification(notice); }),
      alert_(alert),
      needUpdateView_(layer, "lobby/shell/UpdateView.qml",
                      [this](SceneObject& view) {
                          view.child("updateNowBtn").onTap(scope_, [this] { updateChecker.updateNow(); });
                          view.child("hideUpdateScreen").onTap(scope_, [&view] { view.setActive(false); });
                      }),
      scope_(device.clock()) {}

bool OnlineGate::needsUpdateOrBlocked() {
    const bool needsUpdate = updateChecker.gameNeedsUpdate();
    const bool inMaintenance = maintanceChecker.isGameInMaintanceMode();
    if (playerBlocked) alert_.showAlert("You Are Blocked");
    return playerBlocked || needsUpdate || inMaintenance;
}

}  // namespace qorva::lobby
