/*
 * Builds what the lobby's flows share and joins the steps that touch several parts, such as the
 * click, fade and logo flight of a play dialog. Members are constructed in the order the class
 * declares them, so fades, alert and notices exist before the parts that take references to them.
 * Both ways out of the scene pass through the loading screen, each guarded by its own flag.
 */
#include "lobby/shell/shell.h"

#include "platform/engine/log.h"
#include "records/consts.h"
#include "services/loading_screen.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.lobby");

rules::GameName chosenGame(const Preferences& preferences) {
    // With nothing stored the default selects Qorva; a stored name other than "qorva" means
    // Tarneeb.
    return preferences.getString("GameName", "qorva") == "qorva" ? rules::GameName::QORVA : rules::GameName::TARNEEB;
}

}  // namespace

Shell::Shell(Device& device, SceneObject& scene)
    : device(device),
      scene(scene),
      playDialogs(scene.child("playDialogs")),
      popups(scene.child("popups")),
      gameName(chosenGame(device.preferences())),
      fades(device.clock(), Fades::TaggedButtons::Keep),
      alert(device.clock(), scene.child("alertView")),
      pictures(device),
      logos(device.clock(), scene),
      connection(device, fades, scene.child("onlineDot"), popups),
      notices(device.clock(), popups),
      gate(device, alert, notices, popups),
      scope_(device.clock()) {
    device.host().keyboardHeightChanged.connect(scope_, [this](double ratio) { keyboardsetup(ratio); });
}

void Shell::openPlayDialogue(SceneObject& dialogue, PlayMode mode) {
    playClicksound();
    fades.show(dialogue);
    logos.animateLogoOpen(mode);
}

void Shell::closePlayDialogue(SceneObject& dialogue, PlayMode mode) {
    playClicksound();
    fades.hide(dialogue);
    logos.animateLogoClose(mode);
}

void Shell::gotoplayscene() {
    if (!std::exchange(gotoscenevoked_, true)) LoadingScreen::Instance(device).Show(scenes::kTable);
}

void Shell::endgame() {
    if (std::exchange(endgameint_, true)) return;
    // Listeners hear of the reload at once, 0.3 seconds before the loading screen is asked for.
    reloading.emit();
    scope_.invoke("endgame2", 0.3, [this] { LoadingScreen::Instance(device).Show(scenes::kLobby); });
}

// The two dialogs with a text field rise above an on-screen keyboard.
void Shell::keyboardsetup(double heightRatio) {
    kLog.info("keyboardsetup ", std::lround(heightRatio * scene.height()));
    for (const char* name : {"profileview", "privateGameDialogue"}) {
        // Either dialog may not have been built yet, in which case it is skipped. A ratio of 0.4
        // in a scene 1000 high gives a keyboard height of 400.
        if (SceneObject* dialogue = scene.find(name)) dialogue->set("keyboardHeight", heightRatio * scene.height());
    }
    // The flying logo lies in a layer above the dialog and does not move with it, so it is put
    // back once the new height is set.
    logos.followDialogue(PlayMode::Private);
}

}  // namespace qorva::lobby
