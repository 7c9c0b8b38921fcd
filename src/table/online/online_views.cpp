/*
 * Switches the views laid over an online table: the wait, the question before leaving and the
 * notice of a lost network. OnlineGame delays its start by the seconds that showWaitingView
 * returns, and hears of a confirmed exit through exitConfirmed. The network is polled each second,
 * while the warning about points waits for two database reads.
 */
#include "table/online/online_views.h"

#include <memory>

#include "records/exit_counter.h"
#include "services/online_game.h"
#include "widgets/click_sound.h"

namespace qorva::table {

OnlineViews::OnlineViews(Device& device, SceneObject& scene, const TableState& state)
    : device_(device),
      state_(state),
      root_(device.stage().instantiate("table/online/OnlineViews.qml", scene.child("onlineViews"))),
      waitingOtherPlayersView_(root_.child("waitingOtherPlayersView")),
      pendingView_(root_.child("pendingView")),
      sureExitView_(root_.child("sureExitView")),
      offlineobj_(root_.child("offlineobj")),
      scope_(device.clock()) {
    scene.child("timerlbl").setActive(true);
    sureExitView_.child("sureExitGameBtn").onTap(scope_, [this] { exitConfirmed.emit(); });
    sureExitView_.child("hideSureExitBtn").onTap(scope_, [this] {
        playClicksound(device_);
        hideSureExitView();
    });
    // Checked here as well, so the notice is right before the timer first fires.
    checkConnection();
    scope_.invokeRepeating("checkConnection", 0.01, 1, [this] { checkConnection(); });
}

double OnlineViews::showWaitingView() {
    const Game& game = state_.gametoplay;
    const bool resumed = game.actionNo > 0;
    const bool sponsored = !resumed && !game.sponsor.empty();
    SceneObject& view = waitingOtherPlayersView_;
    view.child("returnView").setActive(resumed);
    view.child("sponsorView").setActive(sponsored);
    view.child("sponsorView").setText(game.sponsor.str());
    view.child("waitWord").setActive(!resumed && !sponsored);
    view.setActive(true);
    // Being resumed outweighs a sponsor: a sponsored game with actionNo 7 waits 2 seconds, not 4.
    return resumed ? 2 : sponsored ? 4 : 5;
}

// Only a game with strangers warns of the points that leaving costs, and not once maintenance has come upon it. The
// figure is the count that the charge uses, so none shows until the user's record and the game's node are read.
void OnlineViews::showSureExitView() {
    sureExitView_.setActive(true);
    sureExitView_.child("points").setActive(false);
    // Closing the question and opening it again makes this 2, so reads begun under 1 find another
    // number and show nothing.
    const int opening = ++sureExitOpenings_;
    if (state_.currentGameType != GameType::SOCIAL) return;
    struct Reads {
        int left = 2;
        bool counted = false;
        bool free = true;
    };
    // Shared, because both callbacks run after this method has returned and count down the same
    // number.
    const auto reads = std::make_shared<Reads>();
    const auto warn = [this, reads, opening] {
        // The countdown comes first so that each read is counted: the first takes left from 2 to 1
        // and returns, the second reaches 0 and decides.
        if (--reads->left > 0 || opening != sureExitOpenings_ || !reads->counted || reads->free) return;
        ExitCounter(device_).setExitLosePointsTextOnExit(sureExitView_);
        sureExitView_.child("points").setActive(true);
    };
    readExitCount(device_, scope_, state_.user.id, [reads, warn](bool read) {
        reads->counted = read;
        warn();
    });
    gameReference(device_, state_.gametoplay.server.str(), state_.gametoplay.id.str())
        .child(std::string(moves::Leaves::kInterrupted))
        .get(scope_, [reads, warn](const auto& interrupted) {
            // A failed read counts as free, so no cost is shown that could not be confirmed.
            reads->free = !interrupted || interrupted->exists();
            warn();
        });
}

void OnlineViews::checkConnection() {
    const bool connected = device_.host().networkReachable();
    offlineobj_.setActive(!connected);
    if (!connected) offlineobj_.child("networkStatusImage").setInteractable(false);
}

}  // namespace qorva::table
