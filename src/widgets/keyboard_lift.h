#pragma once

#include "platform/device.h"
#include "platform/engine/text_input.h"

namespace qorva {

// Keeps a panel's lower edge above the on-screen keyboard while its input field is edited.
// The panel is anchored at its bottom; the lift is its bottom margin.
class InputFieldForScreenKeyboardPanelAdjuster {
public:
    InputFieldForScreenKeyboardPanelAdjuster(Device& device, TextInput& inputField, SceneObject& panel);

    double GetKeyboardHeightRatio() const { return host_.keyboardHeightRatio(); }

private:
    void adjust();

    const Host& host_;
    TextInput& inputField_;
    SceneObject& panel_;
    double panelOffsetMinOriginal_;
    double panelHeightOriginal_;
    double currentKeyboardHeightRatio_ = 0;
    Scope scope_;
};

}  // namespace qorva
