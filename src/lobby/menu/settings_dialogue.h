#pragma once

#include "lobby/shell/shell.h"
#include "services/share_app.h"

namespace qorva::lobby {

// The table's background and the sound switch, which the table reads from the preferences, and the ways to reach
// the game's makers. Making it applies the stored sound setting.
class SettingsDialogue {
public:
    explicit SettingsDialogue(Shell& shell);

    void openSettingDialogue();

private:
    void setup(SceneObject& view);
    void setupContacts(SceneObject& view);
    void closeSettingDialogue();
    void setBackgroundBtnClicked(const std::string& bkgName);
    void setSettingBkgBtnSelected();
    void setSoundStatus();
    void toggleSoundBtnClicked();
    void SendEmail(const std::string& email, const std::string& subject);

    Shell& shell_;
    Preferences& preferences_;
    ShareApp share_;
    LazyView SettingDialogue_;
    Scope scope_;
};

}  // namespace qorva::lobby
