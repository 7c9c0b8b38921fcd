#pragma once

#include <optional>

#include "lobby/account/live_record.h"
#include "lobby/account/name_box.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The user's own profile. Without its figures, the same dialog shows a sign-in's progress and asks for a first name.
class ProfileDialogue {
public:
    ProfileDialogue(Shell& shell, LiveRecord& liveRecord);

    void openProfileDialogue();
    // Another player's card, in the same dialog.
    void openprofile(const User& userdata);
    void closeprofile();

    // The look of a sign-in in progress. A first sign-in cannot be closed; a registration can.
    void showLoginProfileView(bool closable);
    void showPicture(const User& user);
    // Shows the local user's picture, if the dialog is open.
    void refreshPicture();
    void askForName(const User& user);
    void showAccepted(const User& user, NameStatus status);
    void closeLoginProfile();

    Signal<std::string> nameConfirmed;
    Signal<> registerRequested;
    Signal<> avatarsRequested;
    // By the player.
    Signal<> closed;

private:
    enum class Panel { Guest, Vip, Default, ChangeName };

    void setup(SceneObject& view);
    void manageProfileState(const User& user);
    void showPanel(Panel panel);
    void showOwn();
    void setClosable(bool closable);
    void closeProfileDialogue();

    Shell& shell_;
    LiveRecord& liveRecord_;
    LazyView profileview_;
    std::optional<NameBox> nameBox_;
    bool closable_ = false;
    bool card_ = false;
    bool isChangingName_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
