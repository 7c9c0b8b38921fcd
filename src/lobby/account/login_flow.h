#pragma once

#include "lobby/account/login_view.h"
#include "lobby/account/profile_dialogue.h"
#include "lobby/account/sign_in.h"
#include "lobby/account/user_record.h"

namespace qorva::lobby {

// Decides who the lobby's user is: restores the stored one, or leads through sign-in, the record and the first
// name; registers a guest; renames; signs out. The user changes only once the record has been written.
class LoginFlow {
public:
    LoginFlow(Shell& shell, ProfileDialogue& profile);

    // Shows the stored user, or else the login view.
    void manageuserdata();

    // A sign-in, a registration or a rename is in the record and on the device.
    Signal<> userStored;

private:
    void openProfile();
    void linkGuestBtnClicked();
    void begin(std::optional<cloud::Provider> provider);
    void showLoginLoading(SignInButtons::State state);
    void showLoginProfileView();
    void onSignedIn(const cloud::Account& account);
    void setmynamebtnclicked(const std::string& name);
    void writeRecord(RecordWrite write);
    void onwriteplayertranscation(const cloud::Result<cloud::Snapshot>& result, const RecordWrite& write);
    void setuserdata();
    void setuserdata2();
    void fail(const std::string& alertText);
    void cancellogining();
    void dismiss();
    void SignOutCloud();

    Shell& shell_;
    ProfileDialogue& profile_;
    LoginView login_;
    SignIn signIn_;
    bool linkWithCurrentAnonUser_ = false;
    bool logininggame_ = false;
    // Whether the user is complete and stored, which a new one is not before the name is confirmed.
    bool stored_ = false;
    // Whether the name now asked for replaces one that the record has, as after a link that left it a guest's.
    bool renamesRecord_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
