#pragma once

#include <optional>

#include "lobby/account/account.h"
#include "lobby/menu/main_menu.h"
#include "lobby/rooms/rooms.h"
#include "lobby/shell/shell.h"
#include "lobby/single_play.h"
#include "platform/device.h"
#include "services/offline_info.h"

namespace qorva::lobby {

// The controller of the lobby scene. It puts the lobby's flows together and starts them.
class qlogin : public SceneController {
public:
    qlogin(Device& device, SceneObject& scene);

    Shell& shell() { return shell_; }
    Rooms& rooms() { return rooms_; }

private:
    void InitializeCloud();
    void pollReloadGesture();

    Shell shell_;
    // Probes the server's health page each second for as long as the lobby is open.
    offlineinfo offlineinfo_;
    Account account_{shell_};
    MainMenu menu_{shell_};
    SinglePlay singlePlay_{shell_};
    Rooms rooms_{shell_};
    Scope scope_;
};

}  // namespace qorva::lobby
