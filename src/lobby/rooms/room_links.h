#pragma once

#include "lobby/rooms/private_dialogue.h"
#include "services/share_app.h"

namespace qorva::lobby {

cloud::LinkParts CreateDynamicLinkComponents(const cloud::Links& links, const std::string& privateRoomLink);

// How a room's code travels to friends: as a short link through the share sheet, or through the clipboard.
class RoomLinks {
public:
    RoomLinks(Shell& shell, PrivateDialogue& dialogue);

private:
    void shareCodeBtnClicked();
    void CreateAndDisplayShortLinkAsync();
    void copyToClipbaord();
    void pasteFromClipbaord();

    Shell& shell_;
    SceneObject& privateRoomIdLbl_;
    SceneObject& copied_;
    TextInput& enterCodelbl_;
    ShareApp share_;
    Scope scope_;
};

}  // namespace qorva::lobby
