#include "table/online/online_views.h"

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
    sureExitView_.child("sureExitGameBtn").onTap(scope_, [this] { exitConfirmed.emit(); });
    sureExitView_.child("hideSureExitBtn").onTap(scope_, [this] {
        playClicksound(device_);
        hideSureExitView();
    });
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
    return resumed ? 2 : sponsored ? 4 : 5;
}

// Only a game with strangers warns of the points that leaving costs, and not once maintenance has come upon it.
void OnlineViews::showSureExitView() {
    sureExitView_.setActive(true);
    sureExitView_.child("points").setActive(state_.currentGameType == GameType::SOCIAL);
    ExitCounter(device_).setExitLosePointsTextOnExit(sureExitView_);
    readExitCount(device_, scope_, state_.user.id,
                  [this] { ExitCounter(device_).setExitLosePointsTextOnExit(sureExitView_); });
    gameReference(device_, state_.gametoplay.server.str(), state_.gametoplay.id.str())
        .child(std::string(moves::Leaves::kInterrupted))
        .get(scope_, [this](const auto& interrupted) {
            if (interrupted && interrupted->exists()) sureExitView_.child("points").setActive(false);
        });
}

void OnlineViews::checkConnection() {
    const bool connected = device_.host().networkReachable();
    offlineobj_.setActive(!connected);
    if (!connected) offlineobj_.child("networkStatusImage").setInteractable(false);
}

}  // namespace qorva::table
