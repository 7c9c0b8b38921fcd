/*
 * Drives the three pages of the private dialog and keeps its shared pieces in step: the loading
 * frame, the logo animation and the code status line. Page changes go through turnTo, which first
 * returns the controls to rest, so whatever a page needs beyond that is set after the call. The
 * create button doubles as state, since starting() in the header reads whether it can be pressed.
 */
#include "lobby/rooms/private_dialogue.h"

#include "platform/engine/tween.h"

namespace qorva::lobby {
namespace {

const QColor codeStatusYellow(255, 234, 155);
const QColor codeStatusRed(255, 0, 0);

const char* statusText(PrivateDialogue::CodeStatus status) {
    using enum PrivateDialogue::CodeStatus;
    if (status == PlzWait) return "جارى التحميل";
    if (status == RoomNotExist) return "عفوا هذة الغرفة غير متوفره آلان.\n";
    return "اذا كان لديك كود من صديقك قم بأدخاله لتلعب معه.\n";
}

}  // namespace

PrivateDialogue::PrivateDialogue(Shell& shell)
    : shell_(shell),
      view_(shell.device.stage().instantiate("lobby/rooms/PrivateDialogue.qml", shell.playDialogs)),
      gameData_(view_.child("privateGameDialogue_GameData")),
      codeStatuslbl_(view_.child("codeStatuslbl")),
      enterCodelbl_(view_.child<TextInput>("enterCodelbl")),
      scope_(shell.device.clock()) {}

// Pressing createGameBtn is allowed again here, which also makes starting() false for the next
// room.
void PrivateDialogue::setPrivateDialogueUi() {
    turnTo(Page::Entry);
    view_.set("announced", false);
    view_.child("createGameBtn").setInteractable(true);
    enterCodelbl_.setText("");
    setcodestatusText(CodeStatus::EnterCode);
    shell_.logos.setController(PlayMode::Private, PlayLogos::Controller::loadingController1);
}

// Ends any editing of the code field in both directions, busy or not. Leaving the busy state also
// stops the logo animation.
void PrivateDialogue::setBusy(bool busy) {
    enterCodelbl_.setEditing(false);
    for (const char* name : {"createRoomBtn", "enterRoomBtn"}) view_.child(name).setInteractable(!busy);
    gameData_.setInteractable(!busy);
    if (busy) return shell_.logos.showLoadingFrame_Play();
    shell_.logos.hideLoadingFrame_Play();
    shell_.logos.stopAnimatorController();
}

void PrivateDialogue::openloadingCreateRoomdialogue(const std::string& code) {
    view_.child("privateRoomIdLbl").setText(code);
    turnTo(Page::Creator);
}

void PrivateDialogue::openloadingFromCodeEnterdialogue() {
    // turnTo calls setBusy(false), which stops the animator, so the animation can be started only
    // afterwards.
    turnTo(Page::Joiner);
    shell_.logos.playAnimatorController();
    shell_.logos.setController(PlayMode::Private, PlayLogos::Controller::loadingController2);
}

void PrivateDialogue::showStarting() {
    view_.child("createGameBtn").setInteractable(false);
    shell_.logos.showLoadingFrame_Play();
}

void PrivateDialogue::showAnnounced() {
    view_.child("createGameBtn").setInteractable(false);
    view_.set("announced", true);
}

// Safe to call for the page already showing: the areas are set again, but the logo fades only when
// the creator page is entered or left.
void PrivateDialogue::turnTo(Page page) {
    const Page before = std::exchange(page_, page);
    setBusy(false);
    gameData_.setActive(page == Page::Entry);
    view_.child("privateGameDialogue_Loading_Creator").setActive(page == Page::Creator);
    view_.child("privateGameDialogue_Loading_Player").setActive(page == Page::Joiner);
    SceneObject& waitingArea = view_.child("privateGameDialogue_Loading");
    if (page == Page::Entry) {
        waitingArea.tweens().stopAll();
        waitingArea.setActive(false);
    } else {
        shell_.fades.show(waitingArea);
    }

    // The room's code takes the logo's place.
    if ((page == Page::Creator) == (before == Page::Creator)) return;
    // Entry to Creator fades the logo to 0 and Creator to Entry back to 1. Entry to Joiner has
    // returned above, with the opacity untouched.
    SceneObject& logo = shell_.scene.child("privateLogo_Animater");
    if (page == Page::Entry) shell_.logos.followDialogue(PlayMode::Private);
    // An earlier fade may still be running, and two would write the same opacity. The new one
    // starts from the opacity reached so far.
    logoFade_.stop();
    // Not one of the logo's own tweens, which end when it takes flight.
    logoFade_ = tween::value(scope_, view_, logo.opacity(), page == Page::Creator ? 0 : 1,
                             [&logo](double opacity) { logo.setOpacity(opacity); }, {.time = Fades::kSeconds});
}

void PrivateDialogue::setcodestatusText(CodeStatus status) {
    const bool wrong = status == CodeStatus::RoomNotExist || status == CodeStatus::NoCode;
    codeStatuslbl_.setText(statusText(status));
    codeStatuslbl_.setTint(wrong ? codeStatusRed : codeStatusYellow);
    codeStatuslbl_.tweens().stopAll();
    // A shake that was stopped midway may have left the label off its place, so it is put back
    // before the next one.
    codeStatuslbl_.setPosition({0, 0});
    constexpr double kJolt = 25 / kPixelsPerUnit;
    if (wrong) tween::shake(scope_, codeStatuslbl_, {kJolt, kJolt}, shell_.device.random(), {.time = 1});
}

}  // namespace qorva::lobby
