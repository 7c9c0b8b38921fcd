#pragma once

#include "lobby/shell/hands_chooser.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The way into a game against the computer. It needs neither a network nor an account.
class SinglePlay {
public:
    explicit SinglePlay(Shell& shell);

private:
    void setup(SceneObject& dialogue);
    void openSingleDialogue() { shell_.openPlayDialogue(*singleDialogue_, PlayMode::Single); }
    void closeSingleDialogue() { shell_.closePlayDialogue(*singleDialogue_, PlayMode::Single); }
    void playcomputer();

    Shell& shell_;
    HandsChooser hands_;
    LazyView singleDialogue_;
    Scope scope_;
};

}  // namespace qorva::lobby
