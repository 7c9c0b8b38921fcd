#pragma once

#include "platform/device.h"

namespace qorva::lobby {

// The controller of the lobby scene.
class qlogin : public SceneController {
public:
    qlogin(Device& device, SceneObject& scene);
};

}  // namespace qorva::lobby
