#pragma once

#include "lobby/menu/leaderboards.h"
#include "lobby/menu/settings_dialogue.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The main view's two tabs and its side menu, and what they lead to: leaderboards, rules and settings.
class MainMenu {
public:
    explicit MainMenu(Shell& shell);

private:
    void opentables() { showTab(false); }
    void opentopplayers() { showTab(true); }
    void showTab(bool topPlayers);
    void setupTopPlayersTab(SceneObject& tab);
    void toggleSettingMenu();
    void openrulespage();
    void setupRulesPage(SceneObject& view);

    Shell& shell_;
    SceneObject& mainView_;
    SceneObject& menuBtnsHolder_;
    Leaderboards leaderboards_{shell_};
    SettingsDialogue settings_{shell_};
    LazyView topplayerstab_;
    LazyView rulesview_;
    double initalPosOfMenuBtnsHolder_;
    bool menuBtnsOpened_;
    Scope scope_;
};

}  // namespace qorva::lobby
