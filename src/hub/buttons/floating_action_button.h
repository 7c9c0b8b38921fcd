#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace qorva::hub {

// A button that opens into further buttons: a column of them, or a quarter circle. Lay them out once, with the
// Initialize function that belongs to the toggle in use.
class FloatingActionButton {
public:
    struct ButtonInfo {
        std::string sprite;
        std::function<void()> ButtonEvent;
    };

    FloatingActionButton(Device& device, SceneObject& MainButton, std::vector<ButtonInfo> ButtonCount2To6);

    void InitializeVertical();
    // The children rise one after another, or sink back. Too near the top of the screen, the column hangs down.
    void VerticallyUp();

    // Each of these children also leads back to the hub's menu.
    void Initializequad();
    void CircleQuad();
    // Grows or shrinks the disc behind the quarter circle.
    void Expand();

private:
    int NoButton() const { return static_cast<int>(ButtonCount2To6_.size()); }
    SceneObject& addChild(int index, Vec2 offset);
    void showChildren(bool shown);
    void enableChildren(bool enabled);
    Routine rise();
    Routine sink();
    Routine approach(SceneObject* child, Vec2 offset);
    Routine Example();

    Device& device_;
    SceneObject& MainButton_;
    const std::string Menu_;
    std::vector<ButtonInfo> ButtonCount2To6_;
    std::vector<SceneObject*> selected_;
    // Whether the next toggle opens.
    bool expand_ = true;
    Scope scope_;
};

}  // namespace qorva::hub
