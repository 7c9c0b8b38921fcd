#include "lobby/account/sign_in_buttons.h"

namespace qorva::lobby {
namespace {

constexpr std::pair<const char*, std::optional<cloud::Provider>> kButtons[] = {
    {"loginguestbtn", std::nullopt},
    {"loginfacebtn", cloud::Provider::Facebook},
    {"logingmailbtn", cloud::Provider::Google},
    {"loginAppleBtn", cloud::Provider::Apple},
};

}  // namespace

SignInButtons::SignInButtons(Clock& clock, SceneObject& view) : group_(view.child("buttonsLoginView")), scope_(clock) {
    for (const auto& [name, provider] : kButtons) {
        group_.child(name).onTap(scope_, [this, provider = provider] { chosen.emit(provider); });
    }
    group_.child("cancelSignInBtn").onTap(scope_, [this] { cancelled.emit(); });
}

void SignInButtons::setState(State state) {
    for (const auto& [name, provider] : kButtons) group_.child(name).setInteractable(state == State::Ready);
    group_.child("signInWaiting").setActive(state != State::Ready);
    group_.child("cancelSignInBtn").setActive(state == State::WaitingForBrowser);
}

}  // namespace qorva::lobby
