/*
 * Runs the menu from which a game is chosen. A tile of a listed game opens the shared description
 * view, whose play button starts the game that was described last; the other buttons call their
 * opener directly. Launching has two gates: openLobby wants a signed-in user, and openOtherGame
 * wants a scene that the app defines. Past its gate, each hands over to the loading screen.
 */
#include "hub/menu_script.h"

#include <algorithm>

#include "lobby/account/user_record.h"
#include "records/consts.h"
#include "services/loading_screen.h"

namespace qorva::hub {
namespace {

// The name is the key for openDescription and also part of object and sprite names: "pirune" needs
// a scene object "tile_pirune" and the sprites "hub/tile_pirune" and "hub/description_pirune". A
// new name has to match all of them.
struct ListedGame {
    std::string name;
    const char* description;
    // Null for a game that is still to come.
    void (MenuScript::*play)();
};

// The tap handlers keep references to these elements, which works because the table lives as long
// as the program.
const ListedGame kListedGames[] = {
    {"qorva",
     "أربعة لاعبين في فريقين. اطلب، واختر الطرنيب، واجمع الأكلات.\nالعب جولة واحدة أو خمس جولات أو حتى 25 نقطة.",
     &MenuScript::openQorvaGame},
    {"tarneeb", "الطرنيب كما تعرفه. اطلب من 7 إلى 13 وسمِّ الطرنيب،\nواسبق مع شريكك إلى 31 نقطة.",
     &MenuScript::openTarneebGame},
    {"pirune", "نرد وحظ وجرأة.\nنجهّز لك الطاولة، فانتظرنا قريباً.", nullptr},
    {"elvondri", "أحجار تُصفّ وحساب لا يخطئ.\nنجهّز لك الطاولة، فانتظرنا قريباً.", nullptr},
    {"ivrel", "سباق بيادق للعائلة والأصدقاء.\nنجهّز لك الطاولة، فانتظرنا قريباً.", nullptr},
};

// By the names of their buttons.
constexpr std::pair<const char*, void (MenuScript::*)()> kOtherGames[] = {
    {"tamliBtn", &MenuScript::openTamliGame},       {"greltBtn", &MenuScript::openGreltGame},
    {"tumbrBtn", &MenuScript::openTumbrGame},       {"briskBtn", &MenuScript::openBriskGame},
    {"lumoBtn", &MenuScript::openLumoGame},         {"vetchBtn", &MenuScript::openVetchGame},
    {"newVetchBtn", &MenuScript::openNewVetchGame},
};

void describe(SceneObject& view, const ListedGame& game) {
    view.child("description_GameLogo").setSprite("hub/tile_" + game.name);
    view.child("description_GameDescription").setSprite("hub/description_" + game.name);
    view.child("description_Text").setText(game.description);

    SceneObject& button = view.child("description_PlayButton");
    // The pointer alone decides how the button looks: a game without one gets the wooden button
    // with a clock, and giving it an opener is enough to make it playable.
    button.set("kind", game.play ? "green" : "wood");
    button.setText(game.play ? "العب" : "قريباً");
    button.setSprite(game.play ? "icons/play" : "icons/clock");
}

}  // namespace

MenuScript::MenuScript(Device& device, SceneObject& scene)
    : device_(device),
      descriptionView_(scene.child("descriptionView")),
      fades_(device.clock()),
      alert_(device.clock(), scene.child("alertView")),
      loginSystem_(device, scene, alert_),
      scrollSnap_(device.clock(), scene.child("gameList"), scene.child("background")),
      scope_(device.clock()) {
    device.audio().setPaused(false);

    for (const ListedGame& game : kListedGames) {
        // The reference is to the table's element, not to a loop variable that ends with the loop.
        scene.child("tile_" + game.name).onTap(scope_, [this, &game] { openDescription(game.name); });
    }
    // The opener is bound to this menu, so a tap calls it without passing through the description.
    for (const auto& [button, open] : kOtherGames) scene.child(button).onTap(scope_, std::bind_front(open, this));
    scene.child("closeDescription").onTap(scope_, [this] { closeDescription(); });
    // One handler serves all the games: it reads playAction_ at the tap, not now. While that is
    // null, before a first description or for a game still to come, the tap does nothing.
    scene.child("description_PlayButton").onTap(scope_, [this] {
        if (playAction_) (this->*playAction_)();
    });
}

void MenuScript::openDescription(const std::string& gameName) {
    const auto* game = std::ranges::find(kListedGames, gameName, &ListedGame::name);
    // A name that is not in the table changes neither the texts nor the action, and the view is
    // shown as it was.
    if (game != std::end(kListedGames)) {
        describe(descriptionView_, *game);
        // Null is stored too; otherwise the button of a game still to come would start the one
        // described before it.
        playAction_ = game->play;
    }
    fades_.show(descriptionView_);
}

void MenuScript::openLobby(const std::string& gameName) {
    // Without a user the login view opens instead, and the stored game name is not touched.
    if (!checkIfUserSigned()) return loginSystem_.ShowLoginView();
    // Stored before the lobby scene is loaded, so the choice is already there when the lobby
    // starts.
    device_.preferences().setString("GameName", gameName);
    LoadingScreen::Instance(device_).Show(scenes::kLobby);
}

// Where the app holds no scene of that name, the menu stays.
void MenuScript::openOtherGame(const std::string& scene) {
    if (!device_.stage().defines(scene)) return alert_.showAlert("هذه اللعبة غير متوفرة في هذه النسخة");
    LoadingScreen::Instance(device_).Show(scene);
}

bool MenuScript::checkIfUserSigned() const {
    // Signed in means that a user can be loaded from the device; the menu keeps no flag of its
    // own, so each call sees the present state.
    return lobby::loaduser(device_).has_value();
}

}  // namespace qorva::hub
