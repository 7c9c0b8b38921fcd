/*
 * Uses one view for three looks: the user's own profile, the progress and naming step of a
 * sign-in, and another player's card. card_ marks the card, isChangingName_ the own profile as
 * opposed to a sign-in, and closable_ whether the player may close the dialog. nameBox_ is empty
 * until setup() has run, so the view must have been made before a method touches it. Decisions go
 * out as signals; the owner answers with calls such as askForName() or showAccepted().
 */
#include "lobby/account/profile_dialogue.h"

#include "lobby/account/user_record.h"
#include "lobby/shell/display_text.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.account");

}  // namespace

ProfileDialogue::ProfileDialogue(Shell& shell, LiveRecord& liveRecord)
    : shell_(shell),
      liveRecord_(liveRecord),
      profileview_(shell.popups, "lobby/account/ProfileView.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {}

void ProfileDialogue::setup(SceneObject& view) {
    liveRecord_.showIn(view);
    nameBox_.emplace(shell_.device.clock(), view);
    nameBox_->confirmed.connect(scope_, [this](const std::string& name) { nameConfirmed.emit(name); });
    nameBox_->editingBegan.connect(scope_, [this] {
        // Set while the own profile is shown. During a sign-in the field keeps the look that
        // showeditnamelogin() gave it.
        if (!isChangingName_) return;
        showPanel(Panel::Default);
        nameBox_->openChangeNameProfile();
    });
    shell_.reloading.connect(scope_, [this] { nameBox_->forceclosekeyboard(); });
    for (SceneObject* closer : {&view, &view.child("closeProfileDialogueBtn")}) {
        // The backdrop and the button share this handler. A card closes regardless of closable_
        // and without the closed signal, so closing one does not disturb the login.
        closer->onTap(scope_, [this] { card_ ? closeprofile() : closeProfileDialogue(); });
    }
    view.child("editProfileImageBtn").onTap(scope_, [this] { avatarsRequested.emit(); });
    view.child("linkGuestBtn").onTap(scope_, [this] { registerRequested.emit(); });
}

void ProfileDialogue::openProfileDialogue() {
    const User& user = *shell_.user;
    shell_.playClicksound();
    showOwn();
    profileview_->child("editProfileImageBtn").setActive(true);
    profileview_->set("accountType", user.accountType.str());
    isChangingName_ = true;
    nameBox_->showName(user.username, !isGuest(user));
    // A guest, who cannot rename, keeps the line that their sign-in left.
    if (!isGuest(user)) nameBox_->setNamestatusText(NameStatus::EnterName);
    showPicture(user);
    manageProfileState(user);
    setClosable(true);
    shell_.fades.show(*profileview_);
}

void ProfileDialogue::openprofile(const User& userdata) {
    card_ = true;
    profileview_->set("card", true);
    profileview_->child("closeProfileDialogueBtn").setActive(true);
    // Faded in, not merely switched on: the dialog may have been faded out last, which would leave the card unseen.
    shell_.fades.show(*profileview_);
    if (userdata.username.present())
        showPlayer(shell_.pictures, profileview_->child("profileCard"), "userimage", userdata, len1);
}

void ProfileDialogue::closeprofile() {
    profileview_->setActive(false);
}

void ProfileDialogue::showOwn() {
    card_ = false;
    profileview_->set("card", false);
}

void ProfileDialogue::showLoginProfileView(bool closable) {
    if (card_) {
        // Switched off first, so that the card does not count as an open dialog below and the
        // sign-in look is built from the start.
        profileview_->setActive(false);
        showOwn();
    }
    const bool wasOpen = profileview_.open();
    setClosable(closable);
    // A repeated call within one sign-in changes closability and nothing else, which keeps the
    // name and picture already on show. An open own profile goes on and is turned into the sign-in
    // look.
    if (wasOpen && !isChangingName_) return;
    profileview_->child("editProfileImageBtn").setActive(false);
    isChangingName_ = false;
    nameBox_->showName("", false);
    nameBox_->setNamestatusText(NameStatus::Loading);
    showPanel(Panel::ChangeName);

    auto& imageProfile = profileview_->child<Sprite>("imageProfile");
    shell_.pictures.resetImage(imageProfile);
    shell_.pictures.startLoadingImage(imageProfile);
    shell_.fades.show(*profileview_);
}

void ProfileDialogue::showPicture(const User& user) {
    shell_.pictures.fetchImage(profileview_->child<Sprite>("imageProfile"), user.photo);
    profileview_->child("profileStroke").setInteractable(user.isVIP);
    profileview_->child("profileStrokeName").setSprite(user.isVIP ? "WriteNameBkgSpriteVip" : "WriteNameBkgSprite");
}

void ProfileDialogue::refreshPicture() {
    // The card uses the same view for another player, so the local user's picture must stay out of
    // it.
    if (profileview_.active() && !card_) showPicture(*shell_.user);
}

void ProfileDialogue::askForName(const User& user) {
    // showLoginProfileView() switched this off; from here on the picture can be chosen along with
    // the name.
    profileview_->child("editProfileImageBtn").setActive(true);
    nameBox_->showeditnamelogin(user.username);
}

void ProfileDialogue::showAccepted(const User& user, NameStatus status) {
    nameBox_->showName(user.username, false);
    nameBox_->setNamestatusText(status);
    // Editing in the own profile had switched to the Default panel, so the figures are brought
    // back. A sign-in stays on the ChangeName panel.
    if (isChangingName_) manageProfileState(user);
}

void ProfileDialogue::closeLoginProfile() {
    // LoginFlow also calls this when no dialog is up, and then nameBox_ may not exist yet.
    if (!profileview_.open()) return;
    nameBox_->forceclosekeyboard();
    shell_.pictures.stopLoadingImage(profileview_->child<Sprite>("imageProfile"));
    shell_.fades.hide(*profileview_);
}

void ProfileDialogue::closeProfileDialogue() {
    // Hiding the button is not enough, since a tap on the backdrop arrives here too.
    if (!closable_) return;
    kLog.info("closeProfileDialogue");
    shell_.playClicksound();
    closeLoginProfile();
    // Emitted here and not in closeLoginProfile(), so that LoginFlow hears of the player's closing
    // but not of its own.
    closed.emit();
}

void ProfileDialogue::manageProfileState(const User& user) {
    // Whoever is not a guest gets the Vip panel, whatever isVIP says.
    showPanel(isGuest(user) ? Panel::Guest : Panel::Vip);
}

void ProfileDialogue::showPanel(Panel panel) {
    // Default matches none of the three, so it leaves them all hidden.
    profileview_->child("profile_Guest").setActive(panel == Panel::Guest);
    profileview_->child("profile_Vip").setActive(panel == Panel::Vip);
    profileview_->child("profile_ChangeName").setActive(panel == Panel::ChangeName);
}

void ProfileDialogue::setClosable(bool closable) {
    closable_ = closable;
    profileview_->child("closeProfileDialogueBtn").setActive(closable);
}

}  // namespace qorva::lobby
