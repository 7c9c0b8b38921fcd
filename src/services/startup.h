#pragma once

#include "platform/device.h"

namespace qorva {

// The standard edition opens the lobby; the hub edition opens its menu of games.
enum class Edition { Standard, Hub };

// The first thing the app does: it records the edition and the variant, and opens the first scene.
namespace StartupSceneManager {

void start(Device& device, Edition edition);

}  // namespace StartupSceneManager
}  // namespace qorva
