#pragma once

#include <optional>
#include <string>

#include "table/offline_game.h"
#include "table/online/online_game.h"
#include "table/screen_share.h"

namespace qorva::table {

// The table scene's controller. It reads what the lobby handed over, puts the views, the turn loop and the game's
// driver together, and looks after the scene itself: background, sound switch, keys, restarting and leaving.
class qorvaplay : public SceneController {
public:
    qorvaplay(Device& device, SceneObject& scene);

    // Of these two, only the scene's first call has an effect.
    void restartgame();
    void endgame();

    TableState& state() { return state_; }
    TableViews& views() { return views_; }
    TurnLoop& turns() { return turns_; }
    // Null at an online table.
    OfflineGame* offlineGame() { return offline_ ? &*offline_ : nullptr; }
    // Null at a table against the computer.
    OnlineGame* onlineGame() { return online_ ? &*online_ : nullptr; }

private:
    void bindButtons();
    void handleKeys();
    void setBackground();
    void setSoundStatus();
    void toggleSoundBtnClicked();
    void exitGameBtnClick();
    void restartGameBtnClicked();
    void exitendgamebtnclicked();
    void newgamebtnclicked();
    void leaveFor(const std::string& scene);

    Device& device_;
    SceneObject& scene_;
    TableState state_;
    TableViews views_;
    TurnLoop turns_;
    ScreenShare share_;
    Chat chat_;
    std::optional<OfflineGame> offline_;
    std::optional<OnlineGame> online_;
    // A restart or a leave has begun.
    bool endgameint_ = false;
    Scope scope_;
};

}  // namespace qorva::table
