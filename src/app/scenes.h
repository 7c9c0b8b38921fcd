#pragma once

#include "platform/device.h"

namespace qorva {

// Tells the device's stage which QML and which controller make each scene.
void defineScenes(Device& device);

}  // namespace qorva
