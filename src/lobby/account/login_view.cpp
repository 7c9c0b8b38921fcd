/*
 * Shows the sign-in screen and its progress, and passes taps on as signals without acting on them.
 * setup() wires the view when it is made; prepare() then resets it for a first sign-in or a
 * registration before it is shown, and setState() switches between ready and busy.
 */
#include "lobby/account/login_view.h"

#include "lobby/shell/display_text.h"
#include "widgets/effects.h"

namespace qorva::lobby {

LoginView::LoginView(Shell& shell)
    : shell_(shell),
      loginview_(shell.popups, "lobby/account/LoginView.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {}

void LoginView::setup(SceneObject& view) {
    view.child("versionNo").setText(appVersionText());
    view.child("loginlogo").setSprite(shell_.gameName == rules::GameName::QORVA ? "brand/logo" : "brand/logo_tarneeb");
    buttons_.emplace(shell_.device, view);
    buttons_->chosen.connect(scope_, [this](auto provider) { chosen.emit(provider); });
    buttons_->cancelled.connect(scope_, [this] { cancelled.emit(); });
    for (const char* name : {"closeLoginBkgBtn", "closeLoginBtn", "playOfflineBtn"}) {
        view.child(name).onTap(scope_, [this] { dismissed.emit(); });
    }
}

void LoginView::prepare(bool registering) {
    registering_ = registering;
    loginview_->set("registering", registering);
    // Hidden at each showing; offerOfflinePlay() brings it back once the server could not be
    // reached.
    loginview_->child("playOfflineBtn").setActive(false);
    buttons_->offerGuest(!registering);
    setState(SignInButtons::State::Ready);
}

void LoginView::showAtOnce() {
    prepare(false);
    loginview_->setActive(true);
}

void LoginView::show(bool registering) {
    prepare(registering);
    shell_.fades.show(*loginview_);
}

void LoginView::closeLoginView() {
    if (open()) shell_.fades.hide(*loginview_);
}

void LoginView::setState(SignInButtons::State state) {
    // buttons_ is filled by setup(), so there is nothing to set before the view is made, as when a
    // stored user's rename fails.
    if (!loginview_.made()) return;
    buttons_->setState(state);
    loginview_->set("handedOver", false);
    const bool busy = state != SignInButtons::State::Ready;
    loginview_->set("busy", busy);
    SceneObject& loginlogo = loginview_->child("loginlogo");
    // The animation may be stopped part-way, so the scale goes back to 1 before it starts again or
    // the logo rests.
    effects::forceStop(loginlogo);
    loginlogo.setScale(1);
    if (busy) effects::AnimateDialoguesLogo(scope_, loginlogo);
}

void LoginView::offerOfflinePlay() {
    if (open() && !registering_) loginview_->child("playOfflineBtn").setActive(true);
}

}  // namespace qorva::lobby
