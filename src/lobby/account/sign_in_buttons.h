#pragma once

#include <functional>
#include <optional>

#include "platform/cloud/account.h"
#include "platform/engine/scene_object.h"

namespace qorva::lobby {

// The four ways to sign in (SignInButtons.qml), and what stands in for them while one is under way.
class SignInButtons {
public:
    enum class State { Ready, WaitingForBrowser, WaitingForServer };

    // `view` holds the buttons somewhere below it.
    SignInButtons(Clock& clock, SceneObject& view);

    void setState(State state);
    void offerGuest(bool offered) { group_.child("loginguestbtn").setActive(offered); }

    // With no provider for the guest button.
    Signal<std::optional<cloud::Provider>> chosen;
    // The player gave up waiting for the browser.
    Signal<> cancelled;

private:
    SceneObject& group_;
    Scope scope_;
};

}  // namespace qorva::lobby
