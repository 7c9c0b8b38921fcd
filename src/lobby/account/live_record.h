#pragma once

#include <vector>

#include "lobby/account/figures.h"
#include "lobby/shell/shell.h"
#include "platform/cloud/result.h"

namespace qorva::lobby {

// Follows the signed-in user's record: keeps its figures in the views and the cache, tells the gate of a block,
// and notes in the record when the lobby was last opened.
class LiveRecord {
public:
    explicit LiveRecord(Shell& shell);

    // From now on the view shows the current figures.
    void showIn(SceneObject& view);
    // Listens to the record of whoever the user is now, unless it does already.
    void syncPlayerData();
    void syncLastOpenTimestamp();

private:
    void HandleSyncPlayerDataValueChanged(const cloud::Result<cloud::Snapshot>& event);
    void setFigures(const Figures& figures);
    void tellUtcOffset(const cloud::Snapshot& record);

    Shell& shell_;
    Figures figures_;
    std::vector<SceneObject*> views_;
    std::string followedId_;
    bool offsetTold_ = false;
    Subscription refSyncPlayerData_;
    Scope scope_;
};

}  // namespace qorva::lobby
