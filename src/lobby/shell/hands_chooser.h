#pragma once

#include <vector>

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The number of hands chosen in one play dialog: 1, 5, or 6 for a game to the total. Tarneeb offers no choice.
class HandsChooser {
public:
    explicit HandsChooser(Shell& shell) : shell_(shell), scope_(shell.device.clock()) {}

    // Takes over the one HandsChooser.qml inside the dialog, once that exists.
    void attach(SceneObject& dialogue);
    void setShotNumber(int shots);

    int selectedShotsNumber() const { return selectedShotsNumber_; }
    // What a game is asked for with: the choice, or the number that stands for Tarneeb.
    int shotsToPlay() const;

private:
    void animateShotsButton(SceneObject& btn);

    Shell& shell_;
    std::vector<SceneObject*> buttons_;
    int selectedShotsNumber_ = 5;
    Scope scope_;
};

}  // namespace qorva::lobby
