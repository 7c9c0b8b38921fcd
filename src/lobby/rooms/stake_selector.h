#pragma once

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The stake level of a social game: bronze, silver or gold, between two arrows.
class StakeSelector {
public:
    StakeSelector(Shell& shell, SceneObject& dialogue);

    int PetGradeIndex() const { return PetGradeIndex_; }
    // The level is above the user's own grade class.
    bool outOfReach() const { return shell_.mainGradeToCompareSocialPlay < PetGradeIndex_; }

    void increasecoinsbtnclick() { change(+1); }
    void decreasecoinsbtnclick() { change(-1); }

private:
    void change(int step);
    void showLevel();
    void animateGradeLblChange(int step);

    Shell& shell_;
    SceneObject& dialogue_;
    SceneObject& petconislbl_;
    SceneObject& petconislbl_animation_;
    int PetGradeIndex_ = 0;
    Scope scope_;
};

}  // namespace qorva::lobby
