/*
 * Registers each scene under its name, with its QML and a function that makes its controller from
 * the device and the scene's object.
 */
#include "app/scenes.h"

#include "hub/buttons/hub_buttons.h"
#include "hub/menu_script.h"
#include "lobby/qlogin.h"
#include "records/consts.h"
#include "table/qorvaplay.h"

namespace qorva {
namespace {

template <class Controller>
void define(Device& device, const std::string& name, std::string qml) {
    // Holds the device by reference, so the device must outlive every use of the definition.
    auto start = [&device](SceneObject& scene) { return std::make_unique<Controller>(device, scene); };
    device.stage().define(name, {std::move(qml), std::move(start)});
}

}  // namespace

void defineScenes(Device& device) {
    define<lobby::qlogin>(device, scenes::kLobby, "lobby/Lobby.qml");
    define<table::qorvaplay>(device, scenes::kTable, "table/Table.qml");
    define<hub::MenuScript>(device, scenes::kHubMenu, "hub/Mainmenu.qml");
    // HubButtons reacts to scenes opened after its constructor has connected, so it is asked for
    // before the first one starts.
    device.shared<hub::HubButtons>();
}

}  // namespace qorva
