#pragma once

#include "lobby/shell/lazy_view.h"
#include "records/records.h"

namespace qorva::lobby {

// The notice view: one push message, maintenance notice or reminder at a time, until the player closes it.
class Notices {
public:
    Notices(Clock& clock, SceneObject& layer);

    void handleNotification(const Notification& not_);
    void closenotificationview();

    // The player pressed the button of a notice whose action is "register".
    Signal<> registerRequested;

private:
    void notificationActionBtnClicked();

    LazyView notificationview_;
    Notification currentnot_;
    Scope scope_;
};

}  // namespace qorva::lobby
