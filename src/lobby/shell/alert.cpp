/*
 * Shows one message at a time and restarts the three-second countdown for each, so that an earlier
 * alert's timer cannot cut a newer one short.
 */
#include "lobby/shell/alert.h"

namespace qorva::lobby {

void Alert::showAlert(const std::string& alertMsg) {
    alertView_.setInteractable(true);
    alertView_.child("text").setText(alertMsg);
    scope_.cancelInvoke("hideAlert");
    scope_.invoke("hideAlert", 3, [this] { hideAlert(); });
}

void Alert::hideAlert() {
    scope_.cancelInvoke("hideAlert");
    alertView_.setInteractable(false);
}

}  // namespace qorva::lobby
