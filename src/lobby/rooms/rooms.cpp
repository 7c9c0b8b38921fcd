/*
 * Opens the social and private dialogs from the lobby's buttons and carries a room link through to
 * a join. Each dialog's object is kept once made. If the preference flag is set at the start, the
 * private dialog opens and a repeating call waits until the user is saved and has an id, then
 * joins with the stored code.
 */
#include "lobby/rooms/rooms.h"

#include "records/q_serializer.h"

namespace qorva::lobby {
namespace {

constexpr double kLinkDelay = 0.6;
const std::string kLinkCall = "delayResetloadWithOpenPrivate";

}  // namespace

Rooms::Rooms(Shell& shell) : shell_(shell), entry_(shell), lastGame_(shell, entry_), scope_(shell.device.clock()) {
    shell.scene.child("socialButton").onTap(scope_, [this] { social().openSocialDialogue(); });
    shell.scene.child("privateButton").onTap(scope_, [this] { privateRoom().openPrivateDialogue(); });
    shell.started.connect(scope_, [this] { followRoomLink(); });
}

SocialPlay& Rooms::social() {
    return social_ ? *social_ : social_.emplace(shell_, entry_);
}

PrivateRoom& Rooms::privateRoom() {
    if (!privateRoom_) {
        // Asked anew at each call, since the social dialog may be made later; until then the grade
        // index is 0.
        privateRoom_.emplace(shell_, entry_, [this] { return social_ ? social_->PetGradeIndex() : 0; });
        privateRoom_->closed.connect(scope_, [this] { endRoomLink(); });
        privateRoom_->creating.connect(scope_, [this] { older_.setMyPlayerInFirstAddRoomPlace(); });
    }
    return *privateRoom_;
}

void Rooms::followRoomLink() {
    if (shell_.device.preferences().getInt("loadWithOpenPrivate") != 1) return;
    scope_.invokeRepeating(kLinkCall, kLinkDelay, kLinkDelay, [this] { delayResetloadWithOpenPrivate(); });
    privateRoom().openPrivateDialogue();
}

void Rooms::delayResetloadWithOpenPrivate() {
    // A friend who is new to the game signs in first, and is stored once they have chosen a name.
    if (!qSerializer::isUserSaved(shell_.device.preferences(), qSerializer::kMyUser) || shell_.userId().empty()) return;
    // Ends the repeating call before joining, so the next tick cannot join again.
    endRoomLink();
    std::string code = shell_.device.preferences().getString("onDynamicRoomCodeStr");
    // A stored "/ab12c" becomes "ab12c".
    std::erase(code, '/');
    privateRoom().joinByCode(code);
}

void Rooms::endRoomLink() {
    // Closing the dialog with no link pending leaves the preference alone.
    if (!scope_.isInvoking(kLinkCall)) return;
    scope_.cancelInvoke(kLinkCall);
    shell_.device.preferences().setInt("loadWithOpenPrivate", 0);
}

}  // namespace qorva::lobby
