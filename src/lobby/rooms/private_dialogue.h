#pragma once

#include <string>

#include "lobby/shell/shell.h"
#include "platform/engine/text_input.h"

namespace qorva::lobby {

// What the private dialog shows: its three pages, and the code field with its status line.
class PrivateDialogue {
public:
    enum class Page { Entry, Creator, Joiner };
    enum class CodeStatus { RoomNotExist, EnterCode, PlzWait, NoCode };

    explicit PrivateDialogue(Shell& shell);

    SceneObject& view() { return view_; }
    Page page() const { return page_; }

    // The entry page, at rest and with an empty code field.
    void setPrivateDialogueUi();
    // Holds the entry page still, behind the loading frame, while a room is created or joined.
    void setBusy(bool busy);
    void openloadingCreateRoomdialogue(const std::string& code);
    void openloadingFromCodeEnterdialogue();
    // The creator has asked for the game.
    void showStarting();
    bool starting() { return !view_.child("createGameBtn").interactable(); }
    // There is no way out any more: the table opens in a moment.
    void showAnnounced();

    void setcodestatusText(CodeStatus status);
    TextInput& codeField() { return enterCodelbl_; }

private:
    void turnTo(Page page);

    Shell& shell_;
    SceneObject& view_;
    SceneObject& gameData_;
    SceneObject& codeStatuslbl_;
    TextInput& enterCodelbl_;
    Page page_ = Page::Entry;
    TaskHandle logoFade_;
    Scope scope_;
};

}  // namespace qorva::lobby
