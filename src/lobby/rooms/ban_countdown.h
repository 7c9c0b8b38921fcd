#pragma once

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// Tells a player who has left too many games how long social play stays closed to them.
class BanCountdown {
public:
    explicit BanCountdown(Shell& shell);

    // True, with the countdown shown, while a ban runs.
    bool isSocialBanned();

private:
    void showWaitLastGameEndView();
    void setWaitLastGameTimerText();
    void hideWaitLastGameEndView();

    Shell& shell_;
    LazyView waitLastGameEndView_;
    Scope scope_;
};

}  // namespace qorva::lobby
