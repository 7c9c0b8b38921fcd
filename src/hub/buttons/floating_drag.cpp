/*
 * Keeps the floating button where the player last dragged it. The preferences hold the position:
 * OnDrag() writes the pointer's place there, and returnToSavedPlace() reads it back, limits it to
 * the screen and moves the button. Construction and a resized window use that same second step.
 */
#include "hub/buttons/floating_drag.h"

#include <algorithm>

namespace qorva::hub {
namespace {

constexpr std::string_view kPosX = "FloatingButtonPosX";
constexpr std::string_view kPosY = "FloatingButtonPosY";

}  // namespace

FloatingDrag::FloatingDrag(Device& device, SceneObject& button)
    : device_(device), button_(button), scope_(device.clock()) {
    returnToSavedPlace();
    button.dragMoved.connect(scope_, [this](Vec2 pointer) { OnDrag(pointer); });
    device.stage().resized.connect(scope_, [this] { returnToSavedPlace(); });
}

void FloatingDrag::OnDrag(Vec2 pointer) {
    QQuickItem& layer = *button_.parentItem();
    // Brings the button's layer in front of its siblings, unless it is there already, as an item
    // cannot be stacked after itself.
    if (QQuickItem* top = layer.parentItem()->childItems().back(); top != &layer) layer.stackAfter(top);
    device_.preferences().setFloat(kPosX, pointer.x);
    device_.preferences().setFloat(kPosY, pointer.y);
    returnToSavedPlace();
}

// The place may have been saved in a larger window, so the button stops at this one's edge.
void FloatingDrag::returnToSavedPlace() {
    const Preferences& preferences = device_.preferences();
    // Without a saved place the button stays where it is. Both coordinates are written together,
    // so asking for one is enough.
    if (!preferences.hasKey(kPosX)) return;
    const Vec2 size = Vec2{button_.width(), button_.height()} * (1 / kPixelsPerUnit);
    // On a screen of 16 by 9 units a button of 1 by 1 reaches 7.5 and 4 from the middle, so a
    // saved x of 9 becomes 7.5. The saved value stays 9, and a larger window brings the button
    // back there.
    const Vec2 reach = (device_.stage().worldSize() - size) * 0.5;
    button_.setWorldPosition({std::clamp(preferences.getFloat(kPosX), -reach.x, reach.x),
                              std::clamp(preferences.getFloat(kPosY), -reach.y, reach.y)});
}

}  // namespace qorva::hub
