/*
 * Holds the stake level as an index into petgrades and keeps the label, the two buttons and the
 * dialog's "level" in step with it. change() is where the level moves: it checks the range, stores
 * the level, starts the animation and then redraws.
 */
#include "lobby/rooms/stake_selector.h"

#include "lobby/shell/display_text.h"
#include "platform/engine/tween.h"

namespace qorva::lobby {
namespace {

// The last valid index, taken from the array's type, so the limit follows when a grade is added.
constexpr int kTopLevel = std::tuple_size_v<decltype(petgrades)> - 1;
constexpr double kSlidePixels = 150;

}  // namespace

StakeSelector::StakeSelector(Shell& shell, SceneObject& dialogue)
    : shell_(shell),
      dialogue_(dialogue),
      petconislbl_(dialogue.child("petconislbl")),
      petconislbl_animation_(dialogue.child("coinspetlbl-animation")),
      scope_(shell.device.clock()) {
    dialogue.child("increasecoins").onTap(scope_, [this] { increasecoinsbtnclick(); });
    dialogue.child("decreasecoins").onTap(scope_, [this] { decreasecoinsbtnclick(); });
    showLevel();
}

void StakeSelector::change(int step) {
    const int level = PetGradeIndex_ + step;
    // A step past either end changes nothing and makes no sound.
    if (level < 0 || level > kTopLevel) return;
    PetGradeIndex_ = level;
    shell_.playClicksound();
    // Must come before showLevel(), because the copy takes its text from the label while that
    // still shows the old name.
    animateGradeLblChange(step);
    showLevel();
}

void StakeSelector::showLevel() {
    petconislbl_.setText(petgrades[PetGradeIndex_]);
    dialogue_.set("level", PetGradeIndex_);
    dialogue_.child("increasecoins").setInteractable(PetGradeIndex_ < kTopLevel);
    dialogue_.child("decreasecoins").setInteractable(PetGradeIndex_ > 0);
}

// A copy carries the old name away while the new one appears.
void StakeSelector::animateGradeLblChange(int step) {
    SceneObject& copy = petconislbl_animation_;
    copy.tweens().stopAll();
    copy.setActive(true);
    copy.setText(petconislbl_.text());
    // Halfway, at share 0.5, a step of 1 gives opacity 0.5, scale 1.25 and a shift of 75 pixels to
    // the right; a step of -1 shifts it to the left.
    const auto carryAway = [&copy, step, home = petconislbl_.x()](double share) {
        copy.setOpacity(1 - share);
        copy.setScale(1 + share / 2);
        copy.setX(home + share * step * kSlidePixels);
    };
    // Brings the copy back to its start at once, since an earlier run may have left it faded and
    // off to the side.
    carryAway(0);
    tween::value(scope_, copy, 0, 1, carryAway, {.time = 0.3, .ease = QEasingCurve::InBack});

    petconislbl_.tweens().stopAll();
    petconislbl_.setOpacity(0);
    tween::fadeTo(scope_, petconislbl_, 1, {.time = 0.075, .ease = QEasingCurve::InBack});
}

}  // namespace qorva::lobby
