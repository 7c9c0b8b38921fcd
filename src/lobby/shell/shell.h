#pragma once

#include <optional>

#include "lobby/shell/alert.h"
#include "lobby/shell/connectivity.h"
#include "lobby/shell/notices.h"
#include "lobby/shell/online_gate.h"
#include "lobby/shell/play_logos.h"
#include "lobby/shell/player_pictures.h"
#include "platform/device.h"
#include "records/records.h"
#include "rules/variant.h"
#include "widgets/click_sound.h"
#include "widgets/fades.h"

namespace qorva::lobby {

// What all flows of the lobby share: the scene and its common views, the local user, the ways out of the scene, and
// the events through which the flows hear of each other.
class Shell {
public:
    Shell(Device& device, SceneObject& scene);

    void playClicksound() const { qorva::playClicksound(device); }
    // The signed-in user's id; empty while nobody is signed in.
    std::string userId() const { return user ? user->id.str() : ""; }

    // Click, fade and logo flight of a play dialog. The dialog holds the mode's LogoPlace.
    void openPlayDialogue(SceneObject& dialogue, PlayMode mode);
    void closePlayDialogue(SceneObject& dialogue, PlayMode mode);

    // Each of these two acts once, however often it is called.
    void gotoplayscene();
    // Reloads the lobby after a moment.
    void endgame();

    Device& device;
    SceneObject& scene;
    // The layers for LazyViews: the play dialogs lie below the flying logos, everything else above them.
    SceneObject& playDialogs;
    SceneObject& popups;
    const rules::GameName gameName;

    Fades fades;
    Alert alert;
    PlayerPictures pictures;
    PlayLogos logos;
    Connectivity connection;
    Notices notices;
    OnlineGate gate;

    // While the login view waits for a first sign-in, this is a user without an id.
    std::optional<User> user;
    // The user's grade class: the highest stake level that they may ask for.
    int mainGradeToCompareSocialPlay = 0;
    bool cloudDependencyChecked = false;

    // The last step of the scene's start: every flow exists, and a stored user has been restored.
    Signal<> started;
    // A frame later: the database may be used.
    Signal<> servicesReady;
    // The user's name, picture or account has been restored or has changed.
    Signal<> userChanged;
    // endgame() has begun.
    Signal<> reloading;
    // Emit it to open the user's own profile dialog.
    Signal<> openProfileDialogue;
    // Emit it to show another player's card, which is the same dialog with their picture and name alone.
    Signal<const User&> openprofile;

private:
    void keyboardsetup(double heightRatio);

    bool gotoscenevoked_ = false;
    bool endgameint_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
