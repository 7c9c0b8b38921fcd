#pragma once

#include "lobby/shell/lazy_view.h"
#include "platform/device.h"
#include "widgets/fades.h"

namespace qorva::lobby {

// Whether the device has a network, asked once a second, and the view that online actions show when it has none.
// It says nothing of whether a server answers.
class Connectivity {
public:
    Connectivity(Device& device, Fades& fades, SceneObject& onlineDot, SceneObject& layer);

    bool isOnline() const { return isOnline_; }
    // The first step of every online action: false, with the offline view shown, while there is no network.
    bool requireOnline();

    void showNoInternet() { fades_.show(*offlineView_); }
    void hideNoInternet();
    void exitofflinepage();

    // From exitofflinepage(): a request or a sign-in that is under way gives up.
    Signal<> offlinePageExited;

private:
    void checkConnection();

    const Host& host_;
    Fades& fades_;
    SceneObject& onlineDot_;
    LazyView offlineView_;
    bool isOnline_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
