/*
 * Drives the login view through its pages: sign-in buttons, the name page while an account loads,
 * and the profile. The pages are combinations of two flags in showPage, and the name box, picture
 * and button states are set beside them. It decides nothing about accounts: LoginSystem calls in
 * with a User, and taps go back out through signals. The offline view lies apart from these pages
 * and has its own show and hide.
 */
#include "hub/sign_in/login_screen.h"

#include "lobby/account/user_record.h"
#include "lobby/shell/display_text.h"

namespace qorva::hub {

using lobby::NameStatus;

LoginScreen::LoginScreen(Device& device, SceneObject& scene)
    : buttons(device, scene),
      nameBox(device.clock(), scene),
      loginview_(scene.child("loginview")),
      profileButton_(scene.child("profileButton")),
      loginImage_(loginview_.child<Sprite>("loginImage")),
      fades_(device.clock(), Fades::TaggedButtons::Keep),
      pictures_(device),
      offlineView_(scene.child("popups"), "hub/sign_in/HubOfflineView.qml",
                   [this](SceneObject& view) {
                       for (const char* button : {"hideNoInternet", "exitofflinepage"}) {
                           view.child(button).onTap(scope_, [this] {
                               hideNoInternet();
                               offlineViewClosed.emit();
                           });
                       }
                   }),
      scope_(device.clock()) {
    profileButton_.setText("سجّل الدخول");
    // The keyboard's height arrives as a share of the scene's, so 0.4 in a scene 1000 high sets
    // 400.
    device.host().keyboardHeightChanged.connect(
        scope_, [this, &scene](double ratio) { loginview_.set("keyboardHeight", ratio * scene.height()); });
}

void LoginScreen::closeLoginView() {
    nameBox.forceclosekeyboard();
    if (isOpen()) fades_.hide(loginview_);
}

// The pages used are (false, false) for the sign-in buttons, (true, false) while loading and
// (true, true) for the profile.
void LoginScreen::showPage(bool naming, bool isProfileOpened) {
    loginview_.child("setmynameview").setActive(naming);
    loginview_.child("signOutbtn").setActive(isProfileOpened);
    loginview_.set("isProfileOpened", isProfileOpened);
}

void LoginScreen::showSignInButtons() {
    nameBox.forceclosekeyboard();
    buttons.setState(lobby::SignInButtons::State::Ready);
    // Lifts the lock that a new account without a name had put on the view.
    setCantCloseLogin(false);
    showPage(false, false);
}

void LoginScreen::showmyloadingimage() {
    showPage(true, false);
    nameBox.showName("", false);
    nameBox.setNamestatusText(NameStatus::Loading);
    pictures_.resetImage(loginImage_);
    pictures_.startLoadingImage(loginImage_);
}

void LoginScreen::showPicture(const User& user) {
    if (user.photo.empty()) return pictures_.resetImage(loginImage_);
    pictures_.fetchImage(loginImage_, user.photo);
}

void LoginScreen::showProfile(const User& user) {
    showPage(true, true);
    loginview_.set("guest", lobby::isGuest(user));
    nameBox.showName(lobby::shortStr(user.username), true);
    nameBox.setNamestatusText(NameStatus::EnterName);
}

// The field takes the whole name, so that confirming it unchanged does not store the cut one.
void LoginScreen::openChangeNameProfile(const User& user) {
    SceneObject& signOutbtn = loginview_.child("signOutbtn");
    // The sign-out button doubles as the mark of an untouched profile page. Once editing has
    // hidden it, a further call returns here and does not overwrite what the user has typed.
    if (!signOutbtn.active()) return;
    signOutbtn.setActive(false);
    loginview_.child("NameInputText").setText(user.username.str());
    nameBox.openChangeNameProfile();
}

void LoginScreen::showUser(const User& user) {
    showPicture(user);
    pictures_.fetchImage(profileButton_.child<Sprite>("userImage"), user.photo);
    profileButton_.setText(lobby::shortStr(user.username));
    nameBox.showName(lobby::shortStr(user.username), false);
}

void LoginScreen::showNoInternet() {
    // While the server stays silent this is called after every probe, and the check keeps the fade
    // from starting again each time.
    if (!offlineView_.open()) fades_.show(*offlineView_);
}

void LoginScreen::hideNoInternet() {
    if (offlineView_.open()) fades_.hide(*offlineView_);
}

}  // namespace qorva::hub
