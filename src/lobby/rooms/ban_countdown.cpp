/*
 * Answers whether an exit ban is running and, if so, shows a view that counts it down once a
 * second. The remaining time is read afresh from ExitCounter at each tick, and the view closes
 * itself when that reaches zero.
 */
#include "lobby/rooms/ban_countdown.h"

#include "records/exit_counter.h"

namespace qorva::lobby {

BanCountdown::BanCountdown(Shell& shell)
    : shell_(shell),
      waitLastGameEndView_(shell.popups, "lobby/rooms/BanView.qml",
                           [this](SceneObject& view) {
                               view.child("hideWaitLastGameEndView").onTap(scope_, [this] {
                                   shell_.playClicksound();
                                   hideWaitLastGameEndView();
                               });
                           }),
      scope_(shell.device.clock()) {}

bool BanCountdown::isSocialBanned() {
    const bool banned = ExitCounter(shell_.device).isPlayerExitGameBanned();
    if (banned) showWaitLastGameEndView();
    return banned;
}

void BanCountdown::showWaitLastGameEndView() {
    waitLastGameEndView_->setActive(true);
    // A repeated request while the view is up would otherwise leave two timers running.
    scope_.cancelAllInvokes();
    scope_.invokeRepeating("setWaitLastGameTimerText", 1, 1, [this] { setWaitLastGameTimerText(); });
    // Fills in the figure for the first second. It comes after the scheduling, so that a remaining
    // time of 0 also cancels the new timer.
    setWaitLastGameTimerText();
}

void BanCountdown::setWaitLastGameTimerText() {
    const int remaining = ExitCounter(shell_.device).getRemainingExitGameBanned();
    waitLastGameEndView_->child("timerWaitLastGameEnd").setText(std::to_string(remaining));
    if (remaining <= 0) hideWaitLastGameEndView();
}

void BanCountdown::hideWaitLastGameEndView() {
    scope_.cancelAllInvokes();
    waitLastGameEndView_->setActive(false);
}

}  // namespace qorva::lobby
