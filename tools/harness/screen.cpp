/*
 * Finds objects on a device's stage by name and acts on them through the device's input. Lookups
 * walk the tree afresh and keep nothing between calls. object and shows build on find, and type on
 * object, while tap tries the namesakes itself, because the one that find picks need not be the
 * one that can be pressed.
 */
#include "harness/screen.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/text_input.h"
#include "services/loading_screen.h"

namespace qorva::sim::screen {

SceneObject* find(Device& device, std::string_view name) {
    SceneObject* found = nullptr;
    for (SceneObject* each : device.stage().root().subtree()) {
        // A later namesake replaces the found one unless that would trade an active object for an
        // inactive one. Of active, inactive, active the third wins; of active, inactive the first;
        // of two inactive ones the second.
        if (each->name() == name && (!found || each->activeInHierarchy() || !found->activeInHierarchy())) found = each;
    }
    return found;
}

SceneObject& object(Device& device, std::string_view name) {
    SceneObject* found = find(device, name);
    if (!found) throw std::logic_error("nothing on the screen is named " + std::string(name));
    return *found;
}

bool shows(Device& device, std::string_view name) {
    const SceneObject* found = find(device, name);
    return found && found->activeInHierarchy();
}

bool tap(Device& device, std::string_view name) {
    // Ends at the first namesake that takes the tap, so one call presses at most one object.
    return std::ranges::any_of(device.stage().root().subtree(),
                               [&](SceneObject* each) { return each->name() == name && device.input().tap(*each); });
}

SceneObject* closerOver(Device& device, const SceneObject& object) {
    // The position is read next, so pending layout has to be settled first.
    device.stage().settleLayout();
    for (SceneObject* view = device.input().objectAt(object.worldPosition()); view; view = view->parentObject()) {
        // A view that holds the object does not cover it.
        if (view == &object || view->isAncestorOf(&object)) return nullptr;
        const std::string closeName = view->property("closeName").toString().toStdString();
        // A view that names no close button leaves the question to its parent; the first one that
        // names one decides, even if its button is missing or out of reach.
        if (closeName.empty()) continue;
        SceneObject* closer = view->find(closeName);
        return closer && device.input().reach(*closer) ? closer : nullptr;
    }
    return nullptr;
}

void type(Device& device, std::string_view name, const std::string& text) {
    // The cast is to a reference, so an object of another type throws std::bad_cast.
    auto& field = dynamic_cast<TextInput&>(object(device, name));
    field.setEditing(true);
    field.enter(QString::fromStdString(text));
}

std::string scene(Device& device) {
    return LoadingScreen::Instance(device).covering() ? "" : device.stage().sceneName();
}

}  // namespace qorva::sim::screen
