/*
 * Runs the dialog for a game against the computer, which is built at its first opening and whose
 * play button stores the choices in the preferences before the table scene is loaded.
 */
#include "lobby/single_play.h"

namespace qorva::lobby {

SinglePlay::SinglePlay(Shell& shell)
    : shell_(shell),
      hands_(shell),
      singleDialogue_(shell.playDialogs, "lobby/SingleDialogue.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {
    shell.scene.child("singleButton").onTap(scope_, [this] { openSingleDialogue(); });
}

void SinglePlay::setup(SceneObject& dialogue) {
    hands_.attach(dialogue);
    dialogue.child("playSingleBtn").onTap(scope_, [this] { playcomputer(); });
    dialogue.child("closeSingleDialogue").onTap(scope_, [this] { closeSingleDialogue(); });
}

void SinglePlay::playcomputer() {
    shell_.playClicksound();
    shell_.device.preferences().setInt("TotalShots", hands_.shotsToPlay());
    shell_.device.preferences().setInt("social", 0);
    // The scene changes half a second later, and with the button off a second tap cannot start the
    // sequence again.
    singleDialogue_->child("playSingleBtn").setInteractable(false);
    scope_.invoke("gotoplayscene", 0.5, [this] { shell_.gotoplayscene(); });
}

}  // namespace qorva::lobby
