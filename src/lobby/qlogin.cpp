#include "lobby/qlogin.h"

#include "services/loading_screen.h"

namespace qorva::lobby {

qlogin::qlogin(Device& device, SceneObject&) {
    LoadingScreen::Instance(device).setupDynamicLinking();
}

}  // namespace qorva::lobby
