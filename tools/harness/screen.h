// A device's screen as a person has it: things are found and pressed by their names.
#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

namespace qorva::sim::screen {

// Of several objects of that name, the last one that shows; null when there is none.
SceneObject* find(Device& device, std::string_view name);
// Throws when there is none.
SceneObject& object(Device& device, std::string_view name);
bool shows(Device& device, std::string_view name);
// False when it is missing, hidden, disabled or covered.
bool tap(Device& device, std::string_view name);
// The close button of the notice or dialog that lies over the object, where one does and can be pressed; null
// when nothing covers it, or what covers it has no such button.
SceneObject* closerOver(Device& device, const SceneObject& object);
// Replaces the text of an input field, as typing would.
void type(Device& device, std::string_view name, const std::string& text);
// The open scene; empty while the overlay covers it.
std::string scene(Device& device);

}  // namespace qorva::sim::screen
