#pragma once

#include <functional>
#include <optional>

#include "platform/device.h"

namespace qorva::lobby {

// Whether any provider whose button is shown has been set up.
bool canRegister(const cloud::Auth& auth);

// The four ways to sign in (SignInButtons.qml), and what stands in for them while one is under way.
class SignInButtons {
public:
    enum class State { Ready, WaitingForBrowser, WaitingForServer };

    // `view` holds the buttons somewhere below it.
    SignInButtons(Device& device, SceneObject& view);

    void setState(State state);
    void offerGuest(bool offered) { group_.child("loginguestbtn").setActive(offered); }

    // With no provider for the guest button.
    Signal<std::optional<cloud::Provider>> chosen;
    // The player gave up waiting for the browser.
    Signal<> cancelled;

private:
    // Plays down the providers that are not set up. Their buttons still answer, with the provider's alert.
    void showAvailability(const cloud::Auth& auth);

    SceneObject& group_;
    Scope scope_;
};

}  // namespace qorva::lobby
