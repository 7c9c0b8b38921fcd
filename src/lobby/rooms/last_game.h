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
    // `isFreeToLeave` for a game that maintenance came upon.
    void showContinueLastgameView(const std::string& gameType, bool isFreeToLeave = false);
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
    // An answer on the remembered game is being sought: its read is under way, or another is due.
    bool checking_ = false;
    // A request has stopped the seeking, to be taken up again when it ends.
    bool checkPaused_ = false;
    Scope check_;
    int offers_ = 0;  // The read for an earlier offer warns no more.
    Scope scope_;
};

}  // namespace qorva::lobby
