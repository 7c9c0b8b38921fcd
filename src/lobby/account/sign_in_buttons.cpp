/*
 * Turns taps on the sign-in buttons into the `chosen` and `cancelled` signals, and shows on the
 * same buttons how far an attempt has come. One table pairs each button with its provider, and
 * wiring, availability and locking all walk it. Nothing here starts a sign-in or changes the state
 * by itself.
 */
#include "lobby/account/sign_in_buttons.h"

#include "widgets/effects.h"

namespace qorva::lobby {
namespace {

constexpr std::pair<const char*, std::optional<cloud::Provider>> kButtons[] = {
    {"loginguestbtn", std::nullopt},
    {"loginfacebtn", cloud::Provider::Facebook},
    {"logingmailbtn", cloud::Provider::Google},
    {"loginAppleBtn", cloud::Provider::Apple},
};

}  // namespace

bool canRegister(const cloud::Auth& auth) {
    return auth.isConfigured(cloud::Provider::Facebook) || auth.isConfigured(cloud::Provider::Google);
}

SignInButtons::SignInButtons(Device& device, SceneObject& view)
    : group_(view.child("buttonsLoginView")), scope_(device.clock()) {
    for (const auto& [name, provider] : kButtons) {
        group_.child(name).onTap(scope_, [this, provider = provider] { chosen.emit(provider); });
    }
    group_.child("cancelSignInBtn").onTap(scope_, [this] { cancelled.emit(); });
    showAvailability(device.cloud().auth());
}

void SignInButtons::showAvailability(const cloud::Auth& auth) {
    for (const auto& [name, provider] : kButtons) {
        // The guest row has no provider to ask about, so its button gets no "available" value.
        if (provider) group_.child(name).set("available", auth.isConfigured(*provider));
    }
    if (!canRegister(auth)) effects::AnimateButtonslogo(scope_, group_.child("loginguestbtn"));
}

void SignInButtons::setState(State state) {
    // The cancel button is not in the table, so it can still be tapped while the four are locked.
    for (const auto& [name, provider] : kButtons) group_.child(name).setInteractable(state == State::Ready);
    group_.child("signInWaiting").setActive(state != State::Ready);
    group_.child("cancelSignInBtn").setActive(state == State::WaitingForBrowser);
}

}  // namespace qorva::lobby
