#pragma once

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The dialog in which the user picks one of the packaged avatars, or their Facebook picture.
class Avatars {
public:
    explicit Avatars(Shell& shell);

    void openAvatarsDialogue();

private:
    void setup(SceneObject& view);
    void adjustFacebookAvatarBtnVisibilityInAvatars();
    void setAvatarBtnClicked(const std::string& avatarName);
    void onWritten(const std::string& picture);
    void closeAvatarsDialogue();
    std::string facebookPicture() const;

    Shell& shell_;
    LazyView avatarsview_;
    Scope scope_;
};

}  // namespace qorva::lobby
