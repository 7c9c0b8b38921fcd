/*
 * Moves a mode's logo between the main view and its dialog by flying a separate animater object
 * while the button is hidden. Named tweens keep the motions apart: "flying" for the way, "scaling"
 * for the pulse and "swaying" for the rotation, so that one can be stopped or looked up without
 * the others. An active animater means that its logo is out, and the loading functions pulse just
 * those private and social logos that are.
 */
#include "lobby/shell/play_logos.h"

#include "platform/engine/stage.h"
#include "platform/engine/tween.h"

namespace qorva::lobby {
namespace {

constexpr double dialogueLogoInitScale = 0.8;
constexpr double kPulseScale = 0.85;
constexpr double kFlightSeconds = 0.3;
constexpr auto openDialoguesEase = QEasingCurve::InExpo;

}  // namespace

// The order must follow PlayMode, whose value is the index: Private is 2, so "private" stands
// third. scene_ has to be declared before logos_, since findLogo() reads it.
PlayLogos::PlayLogos(Clock& clock, SceneObject& scene)
    : scene_(scene), logos_{findLogo("single"), findLogo("social"), findLogo("private")}, scope_(clock) {}

PlayLogos::Logo PlayLogos::findLogo(const std::string& mode) const {
    return {mode, scene_.child(mode + "Logo_Button"), scene_.child(mode + "Logo_Animater")};
}

void PlayLogos::animateLogoOpen(PlayMode mode) {
    Logo& flying = logo(mode);
    flying.animater.setActive(true);
    flying.animater.setScale(flying.button.scale());
    fly(flying, flying.button, dialoguePlace(flying), dialogueLogoInitScale, nullptr);
    flying.button.setActive(false);
}

// Every logo lands at the scale of the social one.
void PlayLogos::animateLogoClose(PlayMode mode) {
    Logo& flying = logo(mode);
    flying.animater.setScale(dialogueLogoInitScale);
    // The animater gives way to the button on landing; until then the logo still counts as out.
    fly(flying, dialoguePlace(flying), flying.button, logo(PlayMode::Social).button.scale(), [&flying] {
        flying.animater.setActive(false);
        flying.button.setActive(true);
    });
}

void PlayLogos::fly(Logo& logo, SceneObject& from, SceneObject& to, double scale, std::function<void()> onLanded) {
    // The dialog may just have been built or moved, so the layout is settled before world
    // positions are read.
    scene_.stage()->settleLayout();
    logo.animater.tweens().stopAll();
    setAnimated(logo, false);
    logo.animater.setWorldPosition(from.worldPosition());
    tween::Options flight{.time = kFlightSeconds, .ease = openDialoguesEase, .name = "flying"};
    tween::scaleTo(scope_, logo.animater, scale, flight);
    // The callback is added after the scale tween has been given its options, so that it runs with
    // the move alone and not twice.
    flight.onComplete = std::move(onLanded);
    tween::moveTo(scope_, logo.animater, to, flight);
}

void PlayLogos::followDialogue(PlayMode mode) {
    SceneObject& animater = logo(mode).animater;
    // A logo in flight is left alone, as pinning it would make it jump to the end of its way.
    if (!animater.active() || animater.tweens().has("flying")) return;
    scene_.stage()->settleLayout();
    animater.pinTo(dialoguePlace(logo(mode)));
}

void PlayLogos::showLoadingFrame_Play() {
    for (Logo* each : setLoadingFrames(true)) {
        each->controller = Controller::loadingController1;
        setAnimated(*each, true);
        // A stopped pulse leaves the logo at any scale, so each new one starts from 0.8 and swings
        // between that and 0.85.
        each->animater.setScale(dialogueLogoInitScale);
        tween::scaleTo(scope_, each->animater, kPulseScale, {.loop = tween::Loop::PingPong, .name = "scaling"});
    }
}

void PlayLogos::hideLoadingFrame_Play() {
    loadingFrameHidden.emit();
    for (Logo* each : setLoadingFrames(false)) {
        // A flying logo has its own scale tween, and easing to 0.8 as well would spoil the landing
        // scale of one that is closing.
        if (each->animater.tweens().has("flying")) continue;
        tween::scaleTo(scope_, each->animater, dialogueLogoInitScale, {.time = 0.5, .name = "scaling"});
    }
}

void PlayLogos::playAnimatorController() {
    for (Logo* each : onlineLogosOut()) setAnimated(*each, true);
}

void PlayLogos::stopAnimatorController() {
    for (Logo* each : onlineLogosOut()) setAnimated(*each, false);
}

void PlayLogos::setController(PlayMode mode, Controller controller) {
    logo(mode).controller = controller;
    // Applies the current state again, because setAnimated() reads the controller only when it
    // starts a sway.
    setAnimated(logo(mode), logo(mode).animated);
}

void PlayLogos::setAnimated(Logo& logo, bool animated) {
    SceneObject& animater = logo.animater;
    logo.animated = animated;
    animater.set("shining", animated);
    animater.tweens().stop("swaying");
    animater.setRotation(0);
    if (!animated) return;
    const double reach = logo.controller == Controller::loadingController1 ? 2 : 5;
    // With a reach of 5 the angle is 0 at the start, 5 at a quarter turn, 0 at half, -5 at three
    // quarters and 0 again at the end, so the loop repeats without a jump.
    const auto sway = [&animater, reach](double turn) { animater.setRotation(reach * std::sin(turn * 2 * M_PI)); };
    tween::value(scope_, animater, 0, 1, sway, {.time = 2.4, .loop = tween::Loop::Repeat, .name = "swaying"});
}

std::vector<PlayLogos::Logo*> PlayLogos::setLoadingFrames(bool shown) {
    for (const char* name : {"loadingFramePlay_private", "loadingFramePlay_social"}) {
        SceneObject* frame = scene_.find(name);
        if (!frame) continue;  // Its dialog has not been opened yet.
        frame->setActive(shown);
        frame->tweens().stopAll();
        frame->setRotation(0);
        if (shown) tween::rotateTo(scope_, *frame, 360, {.time = 1.4, .loop = tween::Loop::Repeat});
    }
    auto out = onlineLogosOut();
    for (Logo* each : out) each->animater.tweens().stop("scaling");
    return out;
}

std::vector<PlayLogos::Logo*> PlayLogos::onlineLogosOut() {
    std::vector<Logo*> out{&logo(PlayMode::Private), &logo(PlayMode::Social)};
    std::erase_if(out, [](const Logo* each) { return !each->animater.active(); });
    return out;
}

}  // namespace qorva::lobby
