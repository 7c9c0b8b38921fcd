/*
 * Opens a main button into child buttons, either a column that moves or a quarter circle that
 * appears in place. The Initialize functions create the children through addChild(), hidden and
 * not tappable. VerticallyUp() flips expand_ and starts rise() or sink(), which move the children
 * one by one through approach(). CircleQuad() scales the disc and leaves the children and expand_
 * to Example(). expand_ is true while the button is closed.
 */
#include "hub/buttons/floating_action_button.h"

#include <QtMath>
#include <algorithm>
#include <ranges>

#include "hub/buttons/hub_buttons.h"
#include "platform/engine/tween.h"

namespace qorva::hub {
namespace {

constexpr std::string_view kBack = "icons/close";
// An approach ends within a tenth of a pixel, given in world units, since rounded sums need not
// meet the target exactly.
constexpr double kArrived = 0.1 / kPixelsPerUnit;

}  // namespace

FloatingActionButton::FloatingActionButton(Device& device, SceneObject& MainButton,
                                           std::vector<ButtonInfo> ButtonCount2To6)
    : device_(device),
      MainButton_(MainButton),
      Menu_(MainButton.sprite()),
      ButtonCount2To6_(std::move(ButtonCount2To6)),
      scope_(device.clock()) {}

// The offset is in world units from the main button. Children are appended in order, so
// selected_[i] belongs to ButtonCount2To6_[i]; laying them out twice would break that.
SceneObject& FloatingActionButton::addChild(int index, Vec2 offset) {
    SceneObject& child = device_.stage().instantiate("hub/buttons/FloatingChild.qml", MainButton_);
    child.setName(std::to_string(index));
    child.setSprite(ButtonCount2To6_[index].sprite);
    child.setWorldPosition(MainButton_.worldPosition() + offset);
    child.onTap(scope_, ButtonCount2To6_[index].ButtonEvent);
    child.setActive(false);
    child.setInteractable(false);
    return *selected_.emplace_back(&child);
}

void FloatingActionButton::showChildren(bool shown) {
    for (SceneObject* child : selected_) child->setActive(shown);
}

void FloatingActionButton::enableChildren(bool enabled) {
    for (SceneObject* child : selected_) child->setInteractable(enabled);
}

void FloatingActionButton::InitializeVertical() {
    for (int index = 0; index < NoButton(); ++index) addChild(index, {});
}

void FloatingActionButton::VerticallyUp() {
    // A tap halfway through stops the running movement, and the new one starts from wherever the
    // children are.
    scope_.stopAllRoutines();
    MainButton_.setSprite(expand_ ? kBack : Menu_);
    // exchange() gives the old value: true starts rise() and leaves false for the next tap. The
    // sprite is chosen above, before the flip.
    scope_.start(std::exchange(expand_, !expand_) ? rise() : sink());
}

Routine FloatingActionButton::rise() {
    const double screenHeight = device_.stage().worldSize().y;
    // Heights count from the screen's middle, so its top is at half the height. With a height of 8
    // and 3 buttons, gap is 1 and the column needs 4.5: from y = -1 it ends at 3.5 and rises, from
    // y = 0 it would pass 4 and hangs down.
    const double gap = screenHeight / 8;
    // The top row of the screen is the scene's own.
    const bool hasRoom = MainButton_.worldPosition().y + gap * (NoButton() + 1.5) <= screenHeight / 2;
    showChildren(true);
    for (int mov = 0; mov < NoButton(); ++mov)
        co_await approach(selected_[mov], {0, (hasRoom ? gap : -gap) * (mov + 1)});
    // Taps count only once the last child has arrived.
    enableChildren(true);
}

Routine FloatingActionButton::sink() {
    enableChildren(false);
    // Goes backwards, so the farthest child returns first, and hides each one as it reaches the
    // main button.
    for (int mov = NoButton() - 1; mov >= 0; --mov) {
        co_await approach(selected_[mov], {});
        selected_[mov]->setActive(false);
    }
}

// The offset is from the main button, which may be dragged meanwhile.
Routine FloatingActionButton::approach(SceneObject* child, Vec2 offset) {
    const auto remaining = [&] { return MainButton_.worldPosition() + offset - child->worldPosition(); };
    // Each frame covers the fraction t of what remains, t being the seconds so far. At 0.1 s a
    // frame, 90%, 72% and then about 50% of the way are left; from one second on, a step covers
    // all of it.
    for (double t = 0; remaining().length() > kArrived;) {
        co_await nextFrame();
        t += scope_.deltaTime();
        child->setWorldPosition(child->worldPosition() + remaining() * std::min(t, 1.0));
    }
}

void FloatingActionButton::Initializequad() {
    for (int index = 0; index < NoButton(); ++index) {
        // Whole-number steps that spread the children over the upper left quarter, each in the
        // middle of its share. For 3 buttons step is 30 and the angles are 105, 135 and 165
        // degrees; at a root width of 1280 the radius is 3 * 25 = 75.
        const int step = 90 / NoButton();
        const int degrees = 90 + step * index + step / 2;
        const int radius = NoButton() * (static_cast<int>(device_.stage().root().width()) / 50);
        const double angle = qDegreesToRadians(static_cast<double>(degrees));
        SceneObject& child = addChild(index, Vec2{std::cos(angle), std::sin(angle)} * (radius / kPixelsPerUnit));
        child.onTap(scope_, [this, &child] { backToMenu(device_, child); });
    }
}

void FloatingActionButton::CircleQuad() {
    // Expand() goes first because it reads expand_, which Example() flips.
    Expand();
    scope_.start(Example());
}

void FloatingActionButton::Expand() {
    SceneObject& fan = MainButton_.child("fan");
    const double open = NoButton() * 0.83;
    // Ends a scaling still under way, so that two do not pull at the disc together. Open, it has a
    // scale of 2.49 for 3 buttons.
    fan.tweens().stopAll();
    fan.setScale(expand_ ? 0 : open);
    tween::scaleTo(scope_, fan, expand_ ? open : 0, {.time = 0.4});
}

Routine FloatingActionButton::Example() {
    const bool opening = expand_;
    MainButton_.setSprite(opening ? kBack : Menu_);
    // The disc takes 0.4 seconds to grow, so the children appear on it at full size. Closing has
    // no such delay.
    co_await seconds(opening ? 0.5 : 0);
    showChildren(opening);
    enableChildren(opening);
    expand_ = !opening;
}

}  // namespace qorva::hub
