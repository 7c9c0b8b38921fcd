#pragma once

#include "lobby/account/avatars.h"
#include "lobby/account/live_record.h"
#include "lobby/account/login_flow.h"
#include "lobby/account/profile_dialogue.h"
#include "lobby/account/push_messages.h"

namespace qorva::lobby {

// All that concerns the lobby's user, put together, and the user's corner of the main view.
class Account {
public:
    explicit Account(Shell& shell);

    // Restores the stored user or opens the login view. Every flow that listens to the shell must exist by now.
    void start();
    // The coins bought on this device, which the coins dialog shows beside the account's.
    void showMycoins(int mycoins);

private:
    void showUser();
    void setUserImages();
    void setupCoinsDialogue(SceneObject& view);
    void openCoinsDialogue();
    void closeCoinsDialogue();

    Shell& shell_;
    SceneObject& mainView_;
    LiveRecord liveRecord_{shell_};
    PushMessages push_{shell_};
    ProfileDialogue profile_{shell_, liveRecord_};
    Avatars avatars_{shell_};
    LoginFlow login_{shell_, profile_};
    LazyView CoinsDialogue_;
    int mycoins_ = 100;
    Scope scope_;
};

}  // namespace qorva::lobby
