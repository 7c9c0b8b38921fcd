/*
 * Puts buttons that lead back to the hub's menu on the lobby and the table, while the isMirlGame
 * preference is set. HubButtons waits for scenes to open, place() adds the layer of buttons, and
 * Placed connects their taps and lives as long as that layer. The taps end in backToMenu().
 */
#include "hub/buttons/hub_buttons.h"

#include "platform/engine/log.h"
#include "records/consts.h"
#include "services/loading_screen.h"

namespace qorva::hub {
namespace {

const Log kLog("qorva.hub");

}  // namespace

bool isMirlGame(const Preferences& preferences) {
    return preferences.getString("isMirlGame") == "true";
}

void backToMenu(Device& device) {
    device.audio().setPaused(true);
    LoadingScreen::Instance(device).Show(scenes::kHubMenu);
}

void backToMenu(Device& device, const SceneObject& button) {
    kLog.info(button.name(), " Was Clicked.");
    backToMenu(device);
}

HubButtons::HubButtons(Device& device) : device_(device), scope_(device.clock()) {
    device.stage().sceneOpened.connect(scope_, [this](const std::string& scene) {
        // Asked at each opening, so a changed preference takes effect with the next scene.
        if (!isMirlGame(device_.preferences())) return;
        if (scene == scenes::kLobby) place("hub/buttons/LobbyButtons.qml", "playDialogs");
        if (scene == scenes::kTable) place("hub/buttons/TableButtons.qml", "seekParticleSystem");
    });
}

// The buttons go below the scene's dialogs, and end with the scene.
void HubButtons::place(const std::string& qml, std::string_view below) {
    SceneObject& scene = *device_.stage().scene();
    SceneObject& layer = device_.stage().instantiate(qml, scene);
    // stackBefore() works only among siblings, so `below` must name an item directly under the
    // scene.
    layer.stackBefore(&scene.child(below));
    placed_.emplace(device_, layer);
    const auto ended = QObject::connect(&layer, &QObject::destroyed, [this] { placed_.reset(); });
    // Placed takes the connection down with itself. Otherwise an old layer, destroyed after a new
    // one was placed, would reset the new one's buttons.
    placed_->scope.keep(Subscription([ended] { QObject::disconnect(ended); }));
}

// The tap handler below captures `this`, so a Placed must stay where it was built, which emplace()
// sees to.
HubButtons::Placed::Placed(Device& device, SceneObject& layer)
    : drag(device, layer.child("qFloating")),
      floating(device, layer.child("qFloating"),
               {{"icons/home", [&device, &layer] { backToMenu(device, layer.child("qFloating")); }}}),
      scope(device.clock()) {
    SceneObject& back = layer.child("BackToMenu");
    back.onTap(scope, [&device, &back] { backToMenu(device, back); });
    // The children must exist before the first tap, because VerticallyUp() starts routines that
    // index them.
    floating.InitializeVertical();
    layer.child("qFloating").onTap(scope, [this] { floating.VerticallyUp(); });
}

}  // namespace qorva::hub
