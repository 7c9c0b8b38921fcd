/*
 * Sets up the table scene and ends it. The constructor loads the state, hands it to the views and
 * the turn loop, and then creates one driver, online or offline, which works on those same
 * objects. Buttons, keys and the online driver's `left` signal all lead to restartgame or endgame,
 * and both go through leaveFor, which lets the first request win.
 */
#include "table/qorvaplay.h"

#include <array>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "records/consts.h"
#include "records/game_hand_off.h"
#include "services/loading_screen.h"
#include "widgets/click_sound.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table");

// Indexed by the value of GameType, so the order here must follow that enum.
constexpr std::array kGameTypes{"SINGLE", "SOCIAL", "PRIVATE"};
const std::string kBackgrounds = "PlayBackgrounds/";

}  // namespace

qorvaplay::qorvaplay(Device& device, SceneObject& scene)
    : device_(device),
      scene_(scene),
      state_(TableState::load(device.preferences())),
      views_(device, scene, state_),
      turns_(device, state_, views_),
      share_(device, scene),
      chat_(device, scene, state_, seatIds(views_.seats), views_.cards),
      scope_(device.clock()) {
    kLog.info("game type ", kGameTypes[static_cast<int>(state_.currentGameType)]);
    setSoundStatus();
    setBackground();
    bindButtons();
    scope_.everyFrame([this] { handleKeys(); });
    // Lets the turn loop ignore taps on cards while a chat panel is open.
    turns_.cardsCovered = [this] { return chat_.panelOpen(); };
    views_.results.began.connect(scope_, [this] { chat_.forceclosekeyboard(); });
    // Private tables count as social too, so they also get the online driver. Exactly one of the
    // two optionals is filled, and later code tells the kind of table by which one it is.
    if (state_.social()) {
        online_.emplace(device_, scene_, state_, views_, turns_, chat_);
        online_->left.connect(scope_, [this] { endgame(); });
    } else {
        offline_.emplace(device_, state_, views_, turns_);
        offline_->dealt.connect(scope_, [this] { chat_.closePanels(); });
    }
}

void qorvaplay::restartgame() {
    leaveFor(scenes::kTable);
}

void qorvaplay::endgame() {
    leaveFor(scenes::kLobby);
}

void qorvaplay::bindButtons() {
    scene_.child("exitGameBtn").onTap(scope_, [this] { exitGameBtnClick(); });
    scene_.child("soundButton").onTap(scope_, [this] { toggleSoundBtnClicked(); });
    scene_.child("GameResultRestartGame").onTap(scope_, [this] { restartGameBtnClicked(); });
    scene_.child("exitendgamebtn").onTap(scope_, [this] { exitendgamebtnclicked(); });
    scene_.child("newgamebtn").onTap(scope_, [this] { newgamebtnclicked(); });
}

void qorvaplay::handleKeys() {
    const Input& input = device_.input();
    if (input.keyDown(Key::R) || input.touchCount() >= 3) restartgame();
    if (input.keyDown(Key::Escape)) device_.host().quit();
}

void qorvaplay::setBackground() {
    const Text& promoted = state_.gametoplay.promotedBkg;
    // A private table is online as well but takes the player's own background, as does a social
    // game without a promoted one.
    const bool isPromoted = state_.currentGameType == GameType::SOCIAL && !promoted.empty();
    if (isPromoted) kLog.info("promoted background ", promoted.str());
    const std::string chosen =
        kBackgrounds +
        (isPromoted ? promoted.str()
                    : device_.preferences().getString(Consts::PLAY_BACKGROUND, Consts::DEFAULT_PLAY_BACKGROUND));
    // The chosen name comes from a game record or a preference, so it may match no bundled
    // picture; the default then takes its place.
    scene_.child("PlayBackgroundObj")
        .setSprite(resources::exists(chosen) ? chosen : kBackgrounds + Consts::DEFAULT_PLAY_BACKGROUND);
}

// The preference counts the other way round: 0 is sound on.
void qorvaplay::setSoundStatus() {
    const bool muted = device_.preferences().getInt("soundEnabled") != 0;
    device_.audio().setPaused(muted);
    scene_.child("soundButton").setSprite(muted ? "icons/sound_off" : "icons/sound_on");
}

void qorvaplay::toggleSoundBtnClicked() {
    Preferences& preferences = device_.preferences();
    // Any value other than 0 counts as muted and goes back to 0.
    preferences.setInt("soundEnabled", preferences.getInt("soundEnabled") == 0 ? 1 : 0);
    setSoundStatus();
}

void qorvaplay::exitGameBtnClick() {
    playClicksound(device_);
    // Online the driver handles the tap, and the table is left when its `left` signal arrives;
    // offline it is left at once.
    if (online_) return online_->exitGameBtnClick();
    endgame();
}

void qorvaplay::restartGameBtnClicked() {
    restartgame();
}

void qorvaplay::exitendgamebtnclicked() {
    kLog.info("exitendgamebtnclicked");
    endgame();
}

// Against the computer the game goes on with its totals; online the finished table stays to be looked at.
void qorvaplay::newgamebtnclicked() {
    kLog.info("newgamebtnclicked");
    views_.results.hide();
    if (offline_) offline_->playOn();
}

// Both ways out end here. The stored game id survives only an online table's restart: going to the
// lobby deletes it, and so does restarting a game against the computer.
void qorvaplay::leaveFor(const std::string& scene) {
    // The flag is set on the first call and never cleared, so a second tap, a key held down or a
    // `left` signal during the delay changes nothing.
    if (std::exchange(endgameint_, true)) return;
    // An online game goes on after a restart of its table, so the way back to it must stay open.
    if (!online_ || scene != scenes::kTable) device_.preferences().deleteKey(kCurrentNetworkGameId);
    chat_.forceclosekeyboard();
    // The driver is stopped before the delay starts, not when the next scene loads.
    if (online_) online_->stop();
    scope_.invoke("leave", 0.1, [this, scene] { LoadingScreen::Instance(device_).Show(scene); });
}

}  // namespace qorva::table
