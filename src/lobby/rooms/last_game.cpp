/*
 * Checks whether the game remembered in the preferences still exists on its server, and offers to
 * continue or leave it. A missing record clears the memory, and a failed connection repeats the
 * check after a pause. Continuing goes through GameEntry, whose failures come back here and decide
 * whether the offer is put off, dropped or counted as a leave. Requests take precedence: they halt
 * a check, which resumes when they end.
 */
#include "lobby/rooms/last_game.h"

#include "records/consts.h"
#include "records/exit_counter.h"
#include "records/game_hand_off.h"
#include "services/online_game.h"

namespace qorva::lobby {
namespace {

constexpr double kRetrySeconds = 3;

}  // namespace

LastGame::LastGame(Shell& shell, GameEntry& entry)
    : shell_(shell),
      entry_(entry),
      continueLastGameView_(
          shell.popups, "lobby/rooms/ContinueView.qml",
          [this](SceneObject& view) {
              view.child("continueLastGameBtn").onTap(scope_, [this] { continuePlayLastGameBtnClicked(); });
              view.child("exitLastGameBtn").onTap(scope_, [this] { exitPlayLastGameBtnClicked(); });
          }),
      check_(shell.device.clock()),
      scope_(shell.device.clock()) {
    shell.servicesReady.connect(scope_, [this] {
        entry_.watchForMissedGame();
        checkIfThereGameById();
    });
    entry.missedGameFound.connect(scope_, [this] { checkIfThereGameById(); });
    // While a request runs, its own answer tells where the user is seated. Should it fail, the question is open again.
    entry.requestBegan.connect(scope_, [this] {
        // Notes whether an answer was still being sought, for a question already settled is not
        // asked again after the request.
        checkPaused_ = std::exchange(checking_, false);
        check_.reset();
    });
    entry.requestEnded.connect(scope_, [this] {
        if (std::exchange(checkPaused_, false)) checkIfThereGameById();
    });
}

void LastGame::checkIfThereGameById() {
    // Drops a read under way or a retry that is due, so one check runs at a time however many
    // signals ask for it.
    check_.reset();
    checking_ = false;
    currectNetworkGameId_ = shell_.device.preferences().getString(kCurrentNetworkGameId);
    currectNetworkServer_ = shell_.device.preferences().getString(kCurrentNetworkServer);
    if (!tree::isValidKey(currectNetworkGameId_)) return;

    checking_ = true;
    gameReference(shell_.device, currectNetworkServer_, currectNetworkGameId_).get(check_, [this](const auto& record) {
        checking_ = false;
        if (!record) {
            if (isConnectionFailure(record.error())) checkAgainSoon();
        } else if (!record->exists()) {
            entry_.removeCurrentNetworkGameIdKey();
        } else if (!record->hasChild("actions/current action/" + Consts::EARNED_COINS_LIST_TAG)) {
            // A record that already has the earned coins list brings no offer.
            showContinueLastgameView(record->child("type").text(),
                                     record->hasChild(std::string(moves::Leaves::kInterrupted)));
        }
    });
}

// The figure is the count that the charge uses, so none shows until the user's record is read.
void LastGame::showContinueLastgameView(const std::string& gameType, bool isFreeToLeave) {
    SceneObject& view = *continueLastGameView_;
    view.child("points").setActive(false);
    // Each offer takes a number. If the read for offer 1 returns when offer 2 is up, 1 no longer
    // equals offers_ and the late answer is ignored.
    const int opening = ++offers_;
    if (gameType != "Private" && !isFreeToLeave) {
        readExitCount(shell_.device, scope_, shell_.userId(), [this, opening](bool read) {
            if (!read || opening != offers_) return;
            ExitCounter(shell_.device).setExitLosePointsTextOnExit(*continueLastGameView_);
            continueLastGameView_->child("points").setActive(true);
        });
    }
    // The view is reused, and an earlier attempt may have left its buttons in the continuing
    // state.
    setContinuing(false);
    shell_.fades.show(view);
}

void LastGame::continuePlayLastGameBtnClicked() {
    shell_.playClicksound();
    if (!shell_.connection.requireOnline()) return postpone();
    // While the record is read, the player can neither leave the game nor ask for it twice. A
    // success leaves the buttons so, because the table follows.
    setContinuing(true);
    entry_.getGameDataById(currectNetworkGameId_, currectNetworkServer_, GameEntry::Origin::LastGame,
                           {.ready = [](const SeatMap&) {}, .failed = [this](auto why) { continueFailed(why); }});
}

void LastGame::continueFailed(GameEntry::Failure failure) {
    // NeedsUpdate has no branch below: getGameDataById has already shown the update view, and the
    // offer stays with its buttons restored.
    setContinuing(false);
    if (failure == GameEntry::Failure::Unreachable) {
        shell_.alert.showAlert(CONNECTION_ERROR + " getGameDataById ");
        postpone();
    } else if (failure == GameEntry::Failure::Unavailable) {
        ifNotGameStillAvailableAtServer();
    } else if (failure == GameEntry::Failure::Unreadable) {
        // The player is sent back as from a vanished game, but did not choose to go: no leave is counted or told.
        shell_.alert.showGameIsNotAvailableAtThisTime();
        forgetGame();
    }
}

void LastGame::ifNotGameStillAvailableAtServer() {
    shell_.alert.showGameIsNotAvailableAtThisTime();
    // Takes the same way as the player's own exit, so the leave is written for a vanished game
    // too.
    exitPlayLastGameBtnClicked();
}

// A bad connection neither makes the player a leaver nor locks the lobby: the offer comes back with the network.
void LastGame::postpone() {
    hideContinueLastgameView();
    checkAgainSoon();
}

void LastGame::checkAgainSoon() {
    // Set although no read is running yet, so that a request beginning within these 3 s pauses the
    // check instead of losing it.
    checking_ = true;
    check_.invoke("checkIfThereGameById", kRetrySeconds, [this] { checkIfThereGameById(); });
}

void LastGame::exitPlayLastGameBtnClicked() {
    // Runs under scope_ and not check_, so a new check does not cut the write short. The id and
    // server come from the members, which forgetGame leaves alone.
    writeExitGamebytranscation(shell_.device, scope_, currectNetworkServer_, currectNetworkGameId_, shell_.userId());
    forgetGame();
}

void LastGame::forgetGame() {
    entry_.removeCurrentNetworkGameIdKey();
    hideContinueLastgameView();
}

void LastGame::setContinuing(bool continuing) {
    continueLastGameView_->child("exitLastGameBtn").setActive(!continuing);
    continueLastGameView_->child("continueLastGameBtn").setInteractable(!continuing);
}

}  // namespace qorva::lobby
