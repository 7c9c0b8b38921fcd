/*
 * Covers the stage while a scene loads and fills a gauge over a minimum time. Show starts the load
 * and holds back the scene's activation; update, run every frame, moves the gauge, lets the scene
 * activate and then triggers the fade-out, at whose end Hide drops the operation. A received link
 * takes the same path: its room code goes into the preferences and Show opens the lobby.
 */
#include "services/loading_screen.h"

#include <QUrl>

#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "records/consts.h"

namespace qorva {
namespace {

const Log kLog("qorva.loading");

constexpr double kFillTravel = 75;
constexpr double kFadeSeconds = 0.25;

}  // namespace

LoadingScreen::LoadingScreen(Device& device)
    : device_(device),
      overlay_(device.stage().persist("services/LoadingScreen.qml")),
      LiquidGa_(overlay_.child("LiquidGa")),
      animator_(overlay_),
      scope_(device.clock()) {
    animator_.define("Show", [this] {
        overlay_.setPointerRole(SceneObject::PointerRole::Block);
        if (!device_.stage().scene()) overlay_.setOpacity(1);  // At start-up there is nothing to fade from.
        tween::fadeTo(scope_, overlay_, 1, {.time = kFadeSeconds});
    });
    animator_.define("Hide", [this] {
        // Taps reach the scene below as soon as the fade starts. Hide runs only when it is
        // complete, so the operation stays set during the fade.
        overlay_.setPointerRole(SceneObject::PointerRole::None);
        tween::fadeTo(scope_, overlay_, 0, {.time = kFadeSeconds, .onComplete = [this] { Hide(); }});
    });
    Hide();
    scope_.everyFrame([this] { update(); });
}

void LoadingScreen::Show(const std::string& scene) {
    overlay_.setActive(true);
    currentLoadingOperation_ = device_.stage().load(scene);
    // Otherwise a scene that loads quickly could replace the old one before MIN_TIME_TO_SHOW has
    // passed.
    currentLoadingOperation_->allowSceneActivation = false;
    timeElapsed_ = 0;
    setFill(-kFillTravel);
    animator_.setTrigger("Show");
}

void LoadingScreen::Hide() {
    overlay_.setActive(false);
    overlay_.setOpacity(0);
    currentLoadingOperation_.reset();
}

void LoadingScreen::setLoadingImages() {
    // The preference is text, so anything but exactly "true", a missing value included, gives the
    // ordinary images.
    const bool hub = device_.preferences().getString("isMirlGame") == "true";
    overlay_.child("backGroundImage").setSprite(hub ? "backgrounds/loading_hub" : "backgrounds/loading");
    overlay_.child("LogoImage").setActive(!hub);
    overlay_.child("hubLogo").setActive(hub);
}

void LoadingScreen::update() {
    // The operation is still there during the fade-out; without the test of the state, each frame
    // would trigger "Hide" again.
    if (!currentLoadingOperation_ || animator_.state() == "Hide") return;
    // Any state other than Loading ends the screen, whatever the outcome of the load.
    if (currentLoadingOperation_->state != SceneLoad::State::Loading) return animator_.setTrigger("Hide");

    timeElapsed_ += scope_.deltaTime();
    const bool longEnough = timeElapsed_ >= MIN_TIME_TO_SHOW - kTimeTolerance;
    currentLoadingOperation_->allowSceneActivation = longEnough;
    // Half-way through the time the height is 0.5 * 75 - 75 = -37.5. Once the time is up the gauge
    // stays full, however long the load still takes.
    setFill(longEnough ? 0 : timeElapsed_ / MIN_TIME_TO_SHOW * kFillTravel - kFillTravel);
}

// The height counts upwards, from -75 (empty) to 0 (full).
void LoadingScreen::setFill(double height) {
    // The object's y runs the other way: 75 when empty, 0 when full.
    LiquidGa_.setY(-height);
}

void LoadingScreen::setupDynamicLinking() {
    // A second subscription would handle every link twice.
    if (links_) return;
    kLog.info("setupDynamicLinking \n setupDynamicLinking \n setupDynamicLinking");
    links_ = device_.cloud().links().onReceived([this](const QUrl& link) { OnDynamicLink(link); });
}

void LoadingScreen::OnDynamicLink(const QUrl& url) {
    const std::string address = url.toEncoded().toStdString();
    const std::string path = url.path(QUrl::FullyEncoded).toStdString();
    kLog.info("Received dynamic link ", url.toString().toStdString());
    kLog.info("Received dynamic link2 ", path);
    kLog.info("Received dynamic link3 ", address);
    kLog.info("Received dynamic link4 ", url.query().toStdString());
    kLog.info("Received dynamic link5 ", url.scheme().toStdString());
    kLog.info("OnDynamicLink");
    if (address.find("qorvagame") == std::string::npos) return;
    kLog.info("OnDynamicLink in condition qlogin");
    if (!path.empty()) endGameDynamicLink(path);
}

void LoadingScreen::endGameDynamicLink(const std::string& code0) {
    Preferences& preferences = device_.preferences();
    // While the flag is set, further links are dropped, so the first code is not overwritten.
    if (preferences.getInt("loadWithOpenPrivate") != 0) return;
    preferences.setInt("loadWithOpenPrivate", 1);
    // Stored before Show starts loading the lobby, so the code is in place by the time that scene
    // runs.
    preferences.setString("onDynamicRoomCodeStr", code0);
    kLog.info(code0);
    Show(scenes::kLobby);
}

}  // namespace qorva
