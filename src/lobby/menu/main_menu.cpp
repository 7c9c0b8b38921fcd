/*
 * Connects the main view's buttons to its two tabs, the sliding side menu, the leaderboards, the
 * settings and the rules. The top players tab and the rules page are lazy views, whose setup
 * methods wire their buttons when they are made. Whether the side menu is open is kept in the
 * preferences and restored on construction.
 */
#include "lobby/menu/main_menu.h"

#include "platform/engine/tween.h"

namespace qorva::lobby {

MainMenu::MainMenu(Shell& shell)
    : shell_(shell),
      mainView_(shell.scene.child("mainView")),
      menuBtnsHolder_(mainView_.child("menuBtnsHolder")),
      topplayerstab_(mainView_.child("tabPages"), "lobby/menu/TopPlayersTab.qml",
                     [this](SceneObject& tab) { setupTopPlayersTab(tab); }),
      rulesview_(shell.popups, "lobby/menu/RulesView.qml", [this](SceneObject& view) { setupRulesPage(view); }),
      initalPosOfMenuBtnsHolder_(menuBtnsHolder_.y()),
      menuBtnsOpened_(shell.device.preferences().getString("menuBtnsOpened") != "false"),
      scope_(shell.device.clock()) {
    // The closed position was read in the initialiser list, before this line moves the holder;
    // read later, it would be 0 and the menu could not slide shut. Any stored text other than
    // "false" counts as open.
    if (menuBtnsOpened_) menuBtnsHolder_.setY(0);

    mainView_.child("tablesword").onTap(scope_, [this] { opentables(); });
    mainView_.child("topplayersword").onTap(scope_, [this] { opentopplayers(); });
    mainView_.child("toggleSettingMenu").onTap(scope_, [this] { toggleSettingMenu(); });
    mainView_.child("settingsButton").onTap(scope_, [this] { settings_.openSettingDialogue(); });
    mainView_.child("cupButton").onTap(scope_, [this] { leaderboards_.openCupView(); });
    mainView_.child("rulesword").onTap(scope_, [this] { openrulespage(); });
}

void MainMenu::showTab(bool topPlayers) {
    shell_.playClicksound();
    mainView_.child("tablestab").setActive(!topPlayers);
    // Reaching through the lazy view would make the tab, so it is left alone when there is nothing
    // to hide yet.
    if (topPlayers || topplayerstab_.made()) topplayerstab_->setActive(topPlayers);
}

void MainMenu::setupTopPlayersTab(SceneObject& tab) {
    tab.child("generalBoardButton").onTap(scope_, [this] { leaderboards_.openCupView(CupMode::General); });
    tab.child("weekBoardButton").onTap(scope_, [this] { leaderboards_.openCupView(CupMode::Week); });
    tab.child("monthBoardButton").onTap(scope_, [this] { leaderboards_.openCupView(CupMode::Month); });
}

void MainMenu::toggleSettingMenu() {
    menuBtnsOpened_ = !menuBtnsOpened_;
    shell_.device.preferences().setString("menuBtnsOpened", menuBtnsOpened_ ? "true" : "false");
    // A slide still running would go on setting y against the new one. The new slide starts from
    // the present y, so a tap halfway turns it round without a jump.
    menuBtnsHolder_.tweens().stopAll();
    tween::value(scope_, menuBtnsHolder_, menuBtnsHolder_.y(), menuBtnsOpened_ ? 0 : initalPosOfMenuBtnsHolder_,
                 [this](double y) { menuBtnsHolder_.setY(y); }, {.time = 0.5, .ease = QEasingCurve::InExpo});
}

void MainMenu::openrulespage() {
    shell_.playClicksound();
    rulesview_->setActive(true);
}

void MainMenu::setupRulesPage(SceneObject& view) {
    const auto showGame = [&view](bool tarneeb) {
        view.set("tarneeb", tarneeb);
        view.child("rulesText").set("contentY", 0.0);
    };
    // Runs only when the page is made. Opening it again keeps the game that was last chosen there.
    showGame(shell_.gameName == rules::GameName::TARNEEB);
    // bind_front copies showGame, which holds only a reference to the view, so the handlers do not
    // depend on this method's local.
    view.child("qorvaRulesButton").onTap(scope_, std::bind_front(showGame, false));
    view.child("tarneebRulesButton").onTap(scope_, std::bind_front(showGame, true));
    view.child("closerulespage").onTap(scope_, [&view] { view.setActive(false); });
}

}  // namespace qorva::lobby
