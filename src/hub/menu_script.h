#pragma once

#include <string>

#include "hub/scroll_snap.h"
#include "hub/sign_in/login_system.h"
#include "platform/device.h"

namespace qorva::hub {

// The controller of the hub edition's menu: the list of games, their descriptions and the ways into them.
class MenuScript : public SceneController {
public:
    MenuScript(Device& device, SceneObject& scene);

    // For a name that is not listed, the view keeps what it held.
    void openDescription(const std::string& gameName);
    void closeDescription() { fades_.hide(descriptionView_); }

    void openQorvaGame() { openLobby("qorva"); }
    void openTarneebGame() { openLobby("tarneeb"); }

    // The studio's other games, which need no sign-in.
    void openTamliGame() { openOtherGame("tamli4"); }
    void openGreltGame() { openOtherGame("GreltWing"); }
    void openTumbrGame() { openOtherGame("TumbrAndGo"); }
    void openBriskGame() { openOtherGame("BriskBlock"); }
    void openLumoGame() { openOtherGame("LumoLumo"); }
    void openVetchGame() { openOtherGame("vetch"); }
    void openNewVetchGame() { openOtherGame("newvetch"); }

    bool checkIfUserSigned() const;

private:
    void openLobby(const std::string& gameName);
    void openOtherGame(const std::string& scene);

    Device& device_;
    SceneObject& descriptionView_;
    Fades fades_;
    lobby::Alert alert_;
    LoginSystem loginSystem_;
    ScrollSnapMirl scrollSnap_;
    void (MenuScript::*playAction_)() = nullptr;
    Scope scope_;
};

}  // namespace qorva::hub
