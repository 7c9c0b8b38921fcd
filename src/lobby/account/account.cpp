/*
 * Wires the account's parts to the shell and to each other, and keeps the main view's user corner
 * current. A change of user arrives as the shell's userChanged and redraws name, frame and
 * pictures, while the figures come from liveRecord_, which updates the views registered with it.
 * The constructor only connects, so start must come after it, when the listeners are in place.
 */
#include "lobby/account/account.h"

#include "lobby/account/register_reminder.h"
#include "lobby/shell/display_text.h"
#include "widgets/effects.h"

namespace qorva::lobby {

Account::Account(Shell& shell)
    : shell_(shell),
      mainView_(shell.scene.child("mainView")),
      CoinsDialogue_(shell.popups, "lobby/account/CoinsDialogue.qml",
                     [this](SceneObject& view) { setupCoinsDialogue(view); }),
      scope_(shell.device.clock()) {
    liveRecord_.showIn(mainView_);
    shell.userChanged.connect(scope_, [this] { showUser(); });
    profile_.avatarsRequested.connect(scope_, [this] { avatars_.openAvatarsDialogue(); });
    shell.openprofile.connect(scope_, [this](const User& userdata) { profile_.openprofile(userdata); });
    login_.userStored.connect(scope_, [this] {
        // Both writes need a user with an id, so they wait until one is stored.
        push_.writemessagingtokingbytranscation();
        liveRecord_.syncLastOpenTimestamp();
    });

    for (SceneObject* button : mainView_.findWithTag("opensProfile")) {
        button->onTap(scope_, [this] { shell_.openProfileDialogue.emit(); });
    }
    mainView_.child("coinsButton").onTap(scope_, [this] { openCoinsDialogue(); });
}

void Account::start() {
    login_.manageuserdata();
    PopUpregisterIfGuest(shell_);
}

void Account::showMycoins(int mycoins) {
    mycoins_ = mycoins;
    // Before the dialog is made the count is only kept, and setupCoinsDialogue writes it in later.
    if (CoinsDialogue_.made()) CoinsDialogue_->child("totalconislbl").setText(std::to_string(mycoins_));
}

void Account::showUser() {
    // A user must be set by the time this runs. One with an empty id is drawn as not signed in.
    const User& user = *shell_.user;
    mainView_.set("signedIn", !user.id.empty());
    mainView_.child("username").setText(shortStr(user.username));
    // The VIP look, on the picture's frame and on the name's.
    mainView_.child("profileButtonStroke").setInteractable(user.isVIP);
    mainView_.child("profileButtonStrokeName").setInteractable(user.isVIP);
    setUserImages();
}

void Account::setUserImages() {
    shell_.pictures.fetchImage(mainView_.child<Sprite>("userimage"), shell_.user->photo);
    profile_.refreshPicture();
}

void Account::setupCoinsDialogue(SceneObject& view) {
    // Registers the view for later changes as well as filling it now. A pointer to it is kept, so
    // the view must outlive its use by liveRecord_.
    liveRecord_.showIn(view);
    view.child("totalconislbl").setText(std::to_string(mycoins_));
    effects::Rotate(scope_, view.child("spinningCoin"));
    view.child("closeCoinsDialogue").onTap(scope_, [this] { closeCoinsDialogue(); });
}

void Account::openCoinsDialogue() {
    shell_.playClicksound();
    shell_.fades.show(*CoinsDialogue_);
}

void Account::closeCoinsDialogue() {
    shell_.playClicksound();
    shell_.fades.hide(*CoinsDialogue_);
}

}  // namespace qorva::lobby
