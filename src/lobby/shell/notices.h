#pragma once

#include "lobby/shell/lazy_view.h"
#include "records/records.h"

namespace qorva::lobby {

// The type of an invitation, whose `gameid` is the room.
inline const std::string kRoomRequest = "roomrequest";

// The notice view: one push message, maintenance notice, reminder or invitation at a time, until the player closes it.
class Notices {
public:
    Notices(Clock& clock, SceneObject& layer);

    void handleNotification(const Notification& not_);
    void closenotificationview();
    bool showing() const { return notificationview_.active(); }

    // The player pressed the button of a notice whose action is "register".
    Signal<> registerRequested;
    // The player accepted an invitation (true) or denied it.
    Signal<const Notification&, bool> roomInviteAnswered;

private:
    void notificationActionBtnClicked();
    void performNotificationAction(const std::string& action);
    void answerRoomInvite(bool accepted);

    LazyView notificationview_;
    Notification currentnot_;
    Scope scope_;
};

}  // namespace qorva::lobby
