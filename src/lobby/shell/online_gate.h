#pragma once

#include "lobby/shell/alert.h"
#include "lobby/shell/lazy_view.h"
#include "lobby/shell/notices.h"
#include "services/maintance_checker.h"
#include "services/update_checker.h"

namespace qorva::lobby {

// What may keep a player from online play: an app that is too old, maintenance, or a block on the account.
class OnlineGate {
public:
    OnlineGate(Device& device, Alert& alert, Notices& notices, SceneObject& layer);

    // Shows every reason there is to refuse, and answers whether there is one.
    bool needsUpdateOrBlocked();
    // A game was announced in a form that this app cannot read. The player may close this screen.
    void showUpdateScreen() { needUpdateView_->setActive(true); }
    // The app is older than the operators allow. This view stays for as long as the lobby does.
    void showAppNeedsUpdateView() { AppNeedsUpdateView_->setActive(true); }

    UpdateChecker updateChecker;
    MaintanceChecker maintanceChecker;
    bool playerBlocked = false;

private:
    Alert& alert_;
    LazyView needUpdateView_;
    LazyView AppNeedsUpdateView_;
    Scope scope_;
};

}  // namespace qorva::lobby
