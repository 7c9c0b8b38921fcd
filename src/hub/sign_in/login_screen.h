#pragma once

#include "lobby/account/name_box.h"
#include "lobby/account/sign_in_buttons.h"
#include "lobby/shell/lazy_view.h"
#include "lobby/shell/player_pictures.h"
#include "records/records.h"
#include "widgets/fades.h"

namespace qorva::hub {

// What the hub's sign-in shows: the login view in each of its states, the profile button and the offline view.
class LoginScreen {
public:
    LoginScreen(Device& device, SceneObject& scene);

    void ShowLoginView() { fades_.show(loginview_); }
    void closeLoginView();
    bool isOpen() const { return loginview_.active() && loginview_.interactable(); }
    // While a new account has no name, the view cannot be closed.
    void setCantCloseLogin(bool cantCloseLogin) { loginview_.set("closable", !cantCloseLogin); }

    void showSignInButtons();
    // The name box, waiting for an account.
    void showmyloadingimage();
    void showPicture(const User& user);
    void showProfile(const User& user);
    void openChangeNameProfile(const User& user);
    // Everywhere in the scene.
    void showUser(const User& user);

    void showNoInternet();
    void hideNoInternet();

    lobby::SignInButtons buttons;
    lobby::NameBox nameBox;
    Signal<> offlineViewClosed;

private:
    void showPage(bool naming, bool isProfileOpened);

    SceneObject& loginview_;
    SceneObject& profileButton_;
    Sprite& loginImage_;
    Fades fades_;
    lobby::PlayerPictures pictures_;
    lobby::LazyView offlineView_;
    Scope scope_;
};

}  // namespace qorva::hub
