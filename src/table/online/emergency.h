#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "table/online/action_reader.h"

namespace qorva::table {

// The watch for a move that does not come. When it runs out, the pending view goes up and the node is read anew
// every second. Reading it starts the overdue turn again, and so has this device write the move that is missing.
class Emergency {
public:
    Emergency(Clock& clock, ActionReader& reader, SceneObject& pendingView)
        : reader_(reader), pendingView_(pendingView), scope_(clock) {}

    // Expects a move `time0` seconds after the one of that type, and gives it some grace.
    void setEmergencyFunction(double time0, const std::string& type);
    // The server refused this device's move of that type, so the node stands as it was, maybe with a word this device
    // has not heard yet (a seat that wrote itself present, say). It is read again in a moment, and the watch goes on.
    void moveRefused(const std::string& type);
    // A node has been read, or none is expected any more.
    void stopEmergencyRoutines();

private:
    Routine setEmegerncyRoutine(double EmergencyTime, std::string type);

    ActionReader& reader_;
    SceneObject& pendingView_;
    Scope scope_;
};

}  // namespace qorva::table
