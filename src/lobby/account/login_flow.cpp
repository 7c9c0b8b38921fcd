/*
 * Takes the player from the choice of a provider to a user who is in the record and on the device.
 * An attempt runs through begin(), SignIn's signals, onSignedIn() and writeRecord() to
 * onwriteplayertranscation(), which either stores the user or asks for a name; a confirmed name
 * goes through writeRecord() again. The callbacks share linkWithCurrentAnonUser_, stored_ and
 * renamesRecord_ to tell a first sign-in, a registration and a rename apart. shell_.user must hold
 * a value before a sign-in or a rename, since both dereference it.
 */
#include "lobby/account/login_flow.h"

#include "platform/cloud/cloud.h"

namespace qorva::lobby {
namespace {

constexpr double kWelcomeSeconds = 2;

}  // namespace

LoginFlow::LoginFlow(Shell& shell, ProfileDialogue& profile)
    : shell_(shell), profile_(profile), login_(shell), signIn_(shell.device), scope_(shell.device.clock()) {
    login_.chosen.connect(scope_, [this](auto provider) { begin(provider); });
    login_.cancelled.connect(scope_, [this] { signIn_.cancel(); });
    login_.dismissed.connect(scope_, [this] { dismiss(); });

    signIn_.credentialObtained.connect(scope_, [this] { showLoginProfileView(); });
    signIn_.signedIn.connect(scope_, [this](const cloud::Account& account) { onSignedIn(account); });
    signIn_.failed.connect(scope_, [this](const std::string& text) { fail(text); });
    signIn_.signedOut.connect(scope_, [this] {
        if (!shell_.userId().empty()) SignOutCloud();
    });

    profile.nameConfirmed.connect(scope_, [this](const std::string& name) { setmynamebtnclicked(name); });
    profile.registerRequested.connect(scope_, [this] { linkGuestBtnClicked(); });
    // Closing by hand replaces the timed close. If the timer kept running, a dialog closed after
    // one second and reopened at once would be shut a second later.
    profile.closed.connect(scope_, [this] {
        scope_.cancelInvoke("setuserdata2");
        login_.closeLoginView();
    });
    shell.notices.registerRequested.connect(scope_, [this] { linkGuestBtnClicked(); });
    shell.openProfileDialogue.connect(scope_, [this] { openProfile(); });
    shell.connection.offlinePageExited.connect(scope_, [this] {
        // The flag is set when an attempt starts and cleared in setuserdata(), so leaving the
        // offline page dismisses the login just for an attempt that has not got that far.
        if (std::exchange(logininggame_, false)) dismiss();
    });
}

void LoginFlow::manageuserdata() {
    shell_.user = loaduser(shell_.device);
    if (!shell_.user) {
        shell_.user.emplace();
        return login_.showAtOnce();
    }
    stored_ = true;
    shell_.userChanged.emit();
    if (!shell_.user->username.present()) scope_.invoke("signOut", kWelcomeSeconds, [this] { SignOutCloud(); });
}

void LoginFlow::openProfile() {
    stored_ ? profile_.openProfileDialogue() : linkGuestBtnClicked();
}

// Whoever holds an account links the provider to it, also a guest who has not given a name yet.
void LoginFlow::linkGuestBtnClicked() {
    // A second request while the view is up must not change the link flag of the attempt in
    // progress.
    if (login_.open()) return;
    linkWithCurrentAnonUser_ = !shell_.userId().empty();
    profile_.closeLoginProfile();
    login_.show(linkWithCurrentAnonUser_);
}

void LoginFlow::begin(std::optional<cloud::Provider> provider) {
    if (!shell_.connection.requireOnline()) return login_.offerOfflinePlay();
    showLoginLoading(provider ? SignInButtons::State::WaitingForBrowser : SignInButtons::State::WaitingForServer);
    provider ? signIn_.with(*provider, linkWithCurrentAnonUser_) : signIn_.asGuest();
}

void LoginFlow::showLoginLoading(SignInButtons::State state) {
    logininggame_ = true;
    login_.setState(state);
}

void LoginFlow::showLoginProfileView() {
    login_.handOver();
    profile_.showLoginProfileView(linkWithCurrentAnonUser_);
}

void LoginFlow::onSignedIn(const cloud::Account& account) {
    if (shell_.userId() != account.id) {
        // Also when a guest's credential turned out to have an account already: nothing of the guest carries over.
        forgetUser(shell_.device);
        shell_.user.emplace();
        // Cleared before the calls below, which read the link flag: the dialog then cannot be
        // closed, and the record is not written as a link.
        stored_ = linkWithCurrentAnonUser_ = false;
        shell_.userChanged.emit();
    }
    // A guest sign-in emits no credentialObtained, so its dialog first appears here. After a
    // provider's credential it is normally open already, and the call just updates whether it can
    // be closed.
    showLoginProfileView();
    const User user = getuserdata(*shell_.user, account, Edition::Standard, shell_.device.settings());
    profile_.showPicture(user);
    writeRecord({.userx = user, .linkWithCurrentAnonUser = linkWithCurrentAnonUser_});
}

void LoginFlow::setmynamebtnclicked(const std::string& name) {
    // A copy, so that a failed write leaves the local user with the old name.
    User renamed = *shell_.user;
    renamed.username = name;
    writeRecord({.userx = renamed, .setusernamebool = true, .isChangingName = stored_ || renamesRecord_});
}

void LoginFlow::writeRecord(RecordWrite write) {
    writeplayerbytranscation(shell_.device, scope_, write,
                             [this, write](const auto& result) { onwriteplayertranscation(result, write); });
}

void LoginFlow::onwriteplayertranscation(const cloud::Result<cloud::Snapshot>& result, const RecordWrite& write) {
    if (!result) return fail(CONNECTION_ERROR);
    User& user = shell_.user.emplace(write.userx);
    copyRecord(*result, user);
    // The name asked for after a link is written as a rename, so it is asked for once.
    if (write.asksForName(*result)) {
        renamesRecord_ = result->hasChild("username");
        showLoginProfileView();
        profile_.showPicture(user);
        return profile_.askForName(user);
    }
    saveuser(shell_.device, user);
    setuserdata();
    renamesRecord_ = false;
    // A rename from the profile runs with the login view closed, which tells the two texts apart.
    profile_.showAccepted(user, login_.open() ? NameStatus::Welcome : NameStatus::Modified);
    userStored.emit();
}

void LoginFlow::setuserdata() {
    logininggame_ = false;
    stored_ = true;
    shell_.userChanged.emit();
    scope_.invoke("setuserdata2", kWelcomeSeconds, [this] { setuserdata2(); });
}

void LoginFlow::setuserdata2() {
    profile_.closeLoginProfile();
    login_.closeLoginView();
    linkWithCurrentAnonUser_ = false;
}

void LoginFlow::fail(const std::string& alertText) {
    shell_.alert.showAlert(alertText);
    cancellogining();
    // A registration that has left the guest's account behind goes on as a first sign-in.
    if (shell_.userId().empty() && login_.registering()) login_.show(false);
    // Has to come after show(false), which hides the offline button and ends the registering mode
    // in which offerOfflinePlay() does nothing.
    if (alertText == CONNECTION_ERROR) login_.offerOfflinePlay();
}

void LoginFlow::cancellogining() {
    profile_.closeLoginProfile();
    login_.setState(SignInButtons::State::Ready);
}

void LoginFlow::dismiss() {
    signIn_.cancel();
    login_.closeLoginView();
}

void LoginFlow::SignOutCloud() {
    shell_.playClicksound();
    // Emptied before signOut(), which can set off signedOut: the handler in the constructor then
    // finds no user id and does not come back here.
    shell_.user.emplace();
    stored_ = false;
    shell_.device.cloud().auth().signOut();
    forgetUser(shell_.device);
    shell_.endgame();
}

}  // namespace qorva::lobby
