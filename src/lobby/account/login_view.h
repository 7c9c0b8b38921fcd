#pragma once

#include <optional>

#include "lobby/account/sign_in_buttons.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The screen with the sign-in buttons, for a first sign-in or for a guest who registers.
class LoginView {
public:
    explicit LoginView(Shell& shell);

    // At the scene's start it is simply there; later it fades in.
    void showAtOnce();
    void show(bool registering);
    void closeLoginView();
    bool registering() const { return registering_; }
    bool open() const { return loginview_.open(); }

    void setState(SignInButtons::State state);
    // Leaves only the backdrop, for the profile dialog to stand on, until the next state.
    void handOver() { loginview_->set("handedOver", true); }
    // Lets a new player who cannot reach the server go on to a game against the computer.
    void offerOfflinePlay();

    Signal<std::optional<cloud::Provider>> chosen;
    Signal<> cancelled;
    Signal<> dismissed;

private:
    void setup(SceneObject& view);
    void prepare(bool registering);

    Shell& shell_;
    LazyView loginview_;
    std::optional<SignInButtons> buttons_;
    bool registering_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
