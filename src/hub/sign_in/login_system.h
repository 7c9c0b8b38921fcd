#pragma once

#include <optional>

#include "hub/sign_in/login_screen.h"
#include "hub/sign_in/online_probe.h"
#include "lobby/account/sign_in.h"
#include "lobby/account/user_record.h"
#include "lobby/shell/alert.h"
#include "services/scene_fader.h"

namespace qorva::hub {

// The hub's sign-in, on the same accounts and records as the lobby's: from a button to a named, stored user, a
// change of name, and the sign-out. It links no accounts.
class LoginSystem {
public:
    LoginSystem(Device& device, SceneObject& scene, lobby::Alert& alert);

    // The profile for a signed-in user, and otherwise the ways to sign in.
    void ShowLoginView();
    void SignOutCloud();

private:
    void beginSignIn(std::optional<cloud::Provider> provider);
    void getuserdata(const cloud::Account& account);
    void setmynamebtnclicked(const std::string& name);
    void writeplayerbytranscation(const User& userx, bool setusernamebool);
    void onwriteplayertranscation(const cloud::Snapshot& record, User userx);
    void setuserdata();
    void fail(const std::string& alertMsg);
    void cancellogining();
    void closeLoginViewBtnClicked();

    Device& device_;
    lobby::Alert& alert_;
    LoginScreen screen_;
    SceneFader fader_;
    OnlineProbe probe_;
    lobby::SignIn signIn_;
    // As stored on the device.
    std::optional<User> user_;
    // The account that the name box is for; a new one is not stored until it has a name.
    User naming_;
    bool logininggame_ = false;
    // Set by the first confirmed name, for the life of the screen.
    bool isChangingName_ = false;
    bool endgameint_ = false;
    Scope scope_;
};

}  // namespace qorva::hub
