/*
 * Takes a user from a tapped button to a stored record. A sign-in yields an account, the account a
 * User, and a record write answers with what the server holds. If that record has a name, the user
 * is stored on the device and shown. If not, the name box opens, and the confirmed name goes
 * through the same write again. user_ is the stored user, naming_ the one the name box edits, and
 * logininggame_ marks a sign-in under way. Failures end in cancellogining, which returns to the
 * buttons or the profile.
 */
#include "hub/sign_in/login_system.h"

#include "hub/buttons/hub_buttons.h"

namespace qorva::hub {
namespace {

using lobby::NameStatus;
using Buttons = lobby::SignInButtons::State;

constexpr double kWelcomeSeconds = 2;
constexpr double kSignOutSeconds = 0.8;

}  // namespace

LoginSystem::LoginSystem(Device& device, SceneObject& scene, lobby::Alert& alert)
    : device_(device),
      alert_(alert),
      screen_(device, scene),
      fader_(device, scene.child("fadeOutUIImage")),
      probe_(device),
      signIn_(device),
      user_(lobby::loaduser(device)),
      scope_(device.clock()) {
    // A stored user is shown at once, before any answer from the server.
    if (user_) screen_.showUser(*user_);
    // The services are checked once the scene has started, and the probe runs from then on. The desktop's client has
    // nothing to verify or repair, so the check always passes.
    scope_.invoke("InitializeCloud", 0, [this] { probe_.start(); });

    scene.child("profileButton").onTap(scope_, [this] { ShowLoginView(); });
    scene.child("closeLoginViewBtn").onTap(scope_, [this] { closeLoginViewBtnClicked(); });
    scene.child("signOutbtn").onTap(scope_, [this] { SignOutCloud(); });
    screen_.buttons.chosen.connect(scope_, [this](auto provider) { beginSignIn(provider); });
    screen_.buttons.cancelled.connect(scope_, [this] { signIn_.cancel(); });
    screen_.nameBox.confirmed.connect(scope_, [this](const std::string& name) { setmynamebtnclicked(name); });
    screen_.nameBox.editingBegan.connect(scope_, [this] { screen_.openChangeNameProfile(naming_); });
    // Otherwise the next probe would bring the view straight back.
    screen_.offlineViewClosed.connect(scope_, [this] { logininggame_ = false; });

    signIn_.credentialObtained.connect(scope_, [this] { screen_.showmyloadingimage(); });
    signIn_.signedIn.connect(scope_, [this](const cloud::Account& account) { getuserdata(account); });
    signIn_.failed.connect(scope_, [this](const std::string& text) { fail(text); });
    signIn_.signedOut.connect(scope_, [this] {
        // SignOutCloud empties user_ before it signs out, so a signal raised by that sign-out
        // finds nothing more to do here.
        if (user_) SignOutCloud();
    });
    probe_.judged.connect(scope_, [this](bool isOnline) {
        if (isOnline) return screen_.hideNoInternet();
        // Being offline matters only to someone in the middle of signing in, so at other times the
        // view stays away.
        if (logininggame_ && screen_.isOpen()) screen_.showNoInternet();
    });
}

void LoginSystem::ShowLoginView() {
    // The welcome closes the view after two seconds. Without this, a view reopened within that
    // time would close in front of the user.
    scope_.cancelInvoke("setuserdata2");
    // A sign-in still under way for a new user keeps its page. In the other cases the page is
    // built afresh.
    if (user_ || !logininggame_) cancellogining();
    screen_.ShowLoginView();
}

// No provider means a guest.
void LoginSystem::beginSignIn(std::optional<cloud::Provider> provider) {
    // Until the probe has started, this counts as offline too, and logininggame_ stays as it was.
    if (!probe_.isOnline()) return screen_.showNoInternet();
    logininggame_ = true;
    screen_.buttons.setState(provider ? Buttons::WaitingForBrowser : Buttons::WaitingForServer);
    if (provider) return signIn_.with(*provider);
    // A guest has no browser to wait for, so the name page comes at once. With a provider it comes
    // with credentialObtained.
    screen_.showmyloadingimage();
    signIn_.asGuest();
}

void LoginSystem::getuserdata(const cloud::Account& account) {
    const User userx = lobby::getuserdata({}, account, Edition::Hub, device_.settings());
    screen_.showPicture(userx);
    writeplayerbytranscation(userx, false);
}

void LoginSystem::setmynamebtnclicked(const std::string& name) {
    // From the first confirmed name on, every record write of this screen gives the record its user's name.
    isChangingName_ = true;
    // Starting from naming_ keeps the account's other fields, and only the name is replaced.
    User renamed = naming_;
    renamed.username = name;
    writeplayerbytranscation(renamed, true);
}

void LoginSystem::writeplayerbytranscation(const User& userx, bool setusernamebool) {
    const lobby::RecordWrite write{
        .userx = userx, .edition = Edition::Hub, .setusernamebool = setusernamebool, .isChangingName = isChangingName_};
    lobby::writeplayerbytranscation(device_, scope_, write, [this, userx](const auto& record) {
        record ? onwriteplayertranscation(*record, userx) : fail(lobby::CONNECTION_ERROR);
    });
}

void LoginSystem::onwriteplayertranscation(const cloud::Snapshot& record, User userx) {
    // A record without a name belongs to a new account. Nothing is stored yet, and the view is
    // locked until setmynamebtnclicked has written a name and the answer arrives here again.
    if (!record.hasChild("username")) {
        naming_ = userx;
        screen_.setCantCloseLogin(true);
        return screen_.nameBox.showeditnamelogin(userx.username);
    }
    lobby::copyRecord(record, userx);
    // Must be set before setuserdata, which reads it unchecked.
    user_ = userx;
    lobby::saveuser(device_, userx);
    setuserdata();
    screen_.nameBox.setNamestatusText(screen_.isOpen() ? NameStatus::Welcome : NameStatus::Modified);
}

void LoginSystem::setuserdata() {
    logininggame_ = false;
    screen_.showUser(*user_);
    scope_.invoke("setuserdata2", kWelcomeSeconds, [this] {
        screen_.setCantCloseLogin(false);
        screen_.closeLoginView();
    });
}

void LoginSystem::fail(const std::string& alertMsg) {
    alert_.showAlert(alertMsg);
    cancellogining();
}

void LoginSystem::cancellogining() {
    // The buttons page comes first even for a signed-in user, since it also closes the keyboard
    // and unlocks the view. The profile then replaces it.
    screen_.showSignInButtons();
    if (!user_) return;
    naming_ = *user_;
    screen_.showProfile(*user_);
}

void LoginSystem::closeLoginViewBtnClicked() {
    signIn_.cancel();
    screen_.closeLoginView();
}

void LoginSystem::SignOutCloud() {
    // The button and the signedOut signal both lead here, and only the first call counts.
    if (std::exchange(endgameint_, true)) return;
    user_.reset();
    device_.cloud().auth().signOut();
    lobby::forgetUser(device_);
    screen_.nameBox.forceclosekeyboard();
    fader_.fadeoutnow();
    // The wait gives the fade 0.8 seconds before the scene is left.
    scope_.invoke("endgame2", kSignOutSeconds, [this] { backToMenu(device_); });
}

}  // namespace qorva::hub
