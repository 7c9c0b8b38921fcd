#pragma once

#include <string>

#include "lobby/rooms/game_entry.h"

namespace qorva::lobby {

// Offers to continue, or to abandon, an online game that did not reach its end on this device.
class LastGame {
public:
    LastGame(Shell& shell, GameEntry& entry);

    // Asks whether the remembered game still runs, and goes on asking while its server cannot be reached.
    void checkIfThereGameById();

private:
    void showContinueLastgameView(const std::string& gameType);
    void hideContinueLastgameView() { shell_.fades.hide(*continueLastGameView_); }
    void continuePlayLastGameBtnClicked();
    void continueFailed(GameEntry::Failure failure);
    void ifNotGameStillAvailableAtServer();
    void postpone();
    void checkAgainSoon();
    void exitPlayLastGameBtnClicked();
    void forgetGame();
    void setContinuing(bool continuing);

    Shell& shell_;
    GameEntry& entry_;
    LazyView continueLastGameView_;
    std::string currectNetworkGameId_;
    std::string currectNetworkServer_;
    Scope check_;
    Scope scope_;
};

}  // namespace qorva::lobby
