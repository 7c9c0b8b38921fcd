/*
 * Fills the one notice view from a notification and keeps a copy, because the button handlers run
 * later and decide by that copy what a press means. A newer notice overwrites both the view and
 * the copy; there is no queue. Answers to invitations leave through one signal and the "register"
 * action through another, while a press without either just closes the view.
 */
#include "lobby/shell/notices.h"

#include "platform/engine/log.h"
#include "services/maintance_checker.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.lobby");

std::string pictureOf(const Notification& notice) {
    // Maintenance is tested first, so its picture wins whatever type or action the notice carries.
    if (notice == MaintanceChecker::notice()) return "lobby/maintenance";
    if (notice.type == kRoomRequest) return "lobby/mode_private";
    return notice.btn_action == "register" ? "lobby/coins" : "brand/icon";
}

}  // namespace

Notices::Notices(Clock& clock, SceneObject& layer)
    : notificationview_(layer, "lobby/shell/NoticeView.qml",
                        [this](SceneObject& view) {
                            view.child("notification_btn").onTap(scope_, [this] { notificationActionBtnClicked(); });
                            view.child("denyRoomInvite").onTap(scope_, [this] { answerRoomInvite(false); });
                            view.child("closenotificationview").onTap(scope_, [this] { closenotificationview(); });
                        }),
      scope_(clock) {}

void Notices::handleNotification(const Notification& not_) {
    currentnot_ = not_;
    SceneObject& view = *notificationview_;
    view.setActive(true);
    view.setSprite(pictureOf(not_));
    view.child("notificationtitle").setText(not_.title.str());
    view.child("notificationtext").setText(not_.text.str());
    view.child("notification_btn").setText(not_.btn_text.str());
    // The view is reused, so the deny button must be switched off again when a notice that is no
    // invitation follows one.
    view.child("denyRoomInvite").setActive(not_.type == kRoomRequest);
}

void Notices::closenotificationview() {
    if (notificationview_.made()) notificationview_->setActive(false);
}

void Notices::answerRoomInvite(bool accepted) {
    closenotificationview();
    // Emits a copy, since a listener may show another notice, which overwrites currentnot_ while
    // the signal's argument is still in use.
    roomInviteAnswered.emit(Notification(currentnot_), accepted);
}

void Notices::notificationActionBtnClicked() {
    if (currentnot_.type == kRoomRequest) return answerRoomInvite(true);
    if (currentnot_.btn_action.present()) return performNotificationAction(currentnot_.btn_action);
    kLog.info("notification action is null so just close it ");
    closenotificationview();
}

void Notices::performNotificationAction(const std::string& action) {
    kLog.info("notification action is ", action);
    if (action == "register") registerRequested.emit();
    closenotificationview();
}

}  // namespace qorva::lobby
