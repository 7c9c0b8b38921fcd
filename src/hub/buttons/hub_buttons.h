// The hub edition's ways back to its menu. The lobby and the table know nothing of them: they are laid into those
// scenes from outside.
#pragma once

#include <optional>
#include <string>

#include "hub/buttons/floating_action_button.h"
#include "hub/buttons/floating_drag.h"
#include "platform/device.h"

namespace qorva::hub {

// The hub's buttons show only when this holds.
bool isMirlGame(const Preferences& preferences);

// Pauses all sound, which the menu resumes, and switches to the menu.
void backToMenu(Device& device);
// The same from a button, which is logged.
void backToMenu(Device& device, const SceneObject& button);

// Puts the buttons into every lobby and table that the device opens in the hub edition.
class HubButtons {
public:
    explicit HubButtons(Device& device);

private:
    struct Placed {
        Placed(Device& device, SceneObject& layer);

        FloatingDrag drag;
        FloatingActionButton floating;
        Scope scope;
    };

    void place(const std::string& qml, std::string_view below);

    Device& device_;
    std::optional<Placed> placed_;
    Scope scope_;
};

}  // namespace qorva::hub
