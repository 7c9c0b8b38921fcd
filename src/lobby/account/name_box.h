#pragma once

#include <string>

#include "platform/engine/text_input.h"

namespace qorva::lobby {

enum class NameStatus { None, Loading, EnterName, Welcome, changeName, Modified };

// The name field, its status line and its confirm button (NameBox.qml). A name is taken as typed, even an empty one.
class NameBox {
public:
    // `view` holds the box somewhere below it.
    NameBox(Clock& clock, SceneObject& view);

    void setNamestatusText(NameStatus status);
    // A name, and no button.
    void showName(const std::string& name, bool editable);
    // Offers a first name and waits for the player to confirm it.
    void showeditnamelogin(const std::string& name);
    // The confirm button in its look for a rename.
    void openChangeNameProfile();
    void forceclosekeyboard() { NameInputText_.setEditing(false); }

    // The player has put the cursor into the field.
    Signal<> editingBegan;
    // The field and the button are off, and the status says "loading", until the box is told the outcome.
    Signal<std::string> confirmed;

private:
    void showButton(bool renaming);
    void setmynamebtnclicked();

    TextInput& NameInputText_;
    SceneObject& setmynamebtn_;
    SceneObject& setmynamelowertext_;
    Scope scope_;
};

}  // namespace qorva::lobby
