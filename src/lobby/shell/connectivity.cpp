/*
 * Polls the network once a second, mirrors the latest answer in a dot, and turns online actions
 * away with a view that is built at its first use.
 */
#include "lobby/shell/connectivity.h"

#include "records/help_functions.h"

namespace qorva::lobby {

Connectivity::Connectivity(Device& device, Fades& fades, SceneObject& onlineDot, SceneObject& layer)
    : host_(device.host()),
      fades_(fades),
      onlineDot_(onlineDot),
      offlineView_(layer, "lobby/shell/OfflineView.qml",
                   [this](SceneObject& view) {
                       view.child("hideNoInternet").onTap(scope_, [this] { hideNoInternet(); });
                       view.child("exitofflinepage").onTap(scope_, [this] { exitofflinepage(); });
                   }),
      scope_(device.clock()) {
    // Asks at once, so that isOnline_ holds a real answer when the constructor returns instead of
    // staying false until the first tick.
    checkConnection();
    scope_.invokeRepeating("checkConnection", 0.01, 1, [this] { checkConnection(); });
}

void Connectivity::checkConnection() {
    isOnline_ = HelpFunctions::isConnectedToInternet(host_);
    onlineDot_.setInteractable(isOnline_);
}

bool Connectivity::requireOnline() {
    if (!isOnline_) showNoInternet();
    return isOnline_;
}

void Connectivity::hideNoInternet() {
    // Testing open() first keeps a view that was never shown from being built just to be hidden.
    if (offlineView_.open()) fades_.hide(*offlineView_);
}

void Connectivity::exitofflinepage() {
    if (offlineView_.made()) offlineView_->setActive(false);
    offlinePageExited.emit();
}

}  // namespace qorva::lobby
