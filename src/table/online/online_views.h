#pragma once

#include "platform/device.h"
#include "table/table_state.h"

namespace qorva::table {

// What only an online table shows: the wait for the other players, the notices of a late move and of a missing
// network, and the question before leaving.
class OnlineViews {
public:
    OnlineViews(Device& device, SceneObject& scene, const TableState& state);

    // Puts the waiting view up and answers with the seconds for which the start waits for the others.
    double showWaitingView();
    void hideWaitingView() { waitingOtherPlayersView_.setActive(false); }
    SceneObject& pendingView() const { return pendingView_; }

    void showSureExitView();
    void hideSureExitView() { sureExitView_.setActive(false); }

    Signal<> exitConfirmed;

private:
    void checkConnection();

    Device& device_;
    const TableState& state_;
    SceneObject& root_;
    SceneObject& waitingOtherPlayersView_;
    SceneObject& pendingView_;
    SceneObject& sureExitView_;
    SceneObject& offlineobj_;
    int sureExitOpenings_ = 0;  // The reads of an earlier opening of the question warn no more.
    Scope scope_;
};

}  // namespace qorva::table
