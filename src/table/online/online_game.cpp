#include "table/online/online_game.h"

#include "platform/cloud/cloud.h"
#include "records/game_hand_off.h"
#include "rules/points.h"
#include "services/online_game.h"
#include "table/online/log.h"
#include "widgets/click_sound.h"

namespace qorva::table {

namespace {

constexpr double kResultsDelay = 0.5;

Writer writerOf(const TableState& state, const Seats& seats) {
    Writer writer{.ids = seatIds(seats), .rules = state.rules};
    for (const Seat seat : kSeats) writer.selectedGrade[seat] = seats.player(seat).selectedGrade;
    return writer;
}

}  // namespace

SeatIds seatIds(const Seats& seats) {
    SeatIds ids;
    for (const Seat seat : kSeats) ids[seat] = seats.player(seat).id;
    return ids;
}

OnlineGame::OnlineGame(Device& device, SceneObject& scene, TableState& state, TableViews& views, TurnLoop& turns,
                       Chat& chat)
    : device_(device),
      state_(state),
      views_(views),
      chat_(chat),
      ids_(seatIds(views.seats)),
      game_(gameReference(device, state.gametoplay.server, state.gametoplay.id)),
      onlineViews_(device, scene, state),
      clock_(device),
      presence_(device.clock(), game_, ids_, views),
      reader_(device.clock(), game_, ids_, state.rules.gameName),
      emergency_(device.clock(), reader_, onlineViews_.pendingView()),
      writer_(device.clock(), game_, writerOf(state, views.seats), presence_, emergency_),
      replay_(device.clock(), state, views),
      turns_(device, ids_, views, turns, clock_, writer_, presence_),
      scoring_(device, state.gametoplay.id),
      scope_(device.clock()) {
    const Seat dealer = rules::seatBefore(findSeat(ids_, state.gametoplay.lastroundstartplayer.str()).value_or(0));
    views_.dealing.stackDeck(dealer);
    views_.contract.setStartOnPlayerOrdered(dealer);

    reader_.read.connect(scope_, [this](const GameNode& node) { apply(node); });
    // The watch for the move follows the turn's length, lest a seat's word of presence bring up the pending view.
    turns_.turnResized.connect(scope_, [this](double seconds) {
        if (const auto& node = replay_.node()) emergency_.setEmergencyFunction(seconds, node->type);
    });
    reader_.gone.connect(scope_, [this] {
        device_.preferences().setInt(kGameIsNotAvailable, 1);
        sureExitGameBtnClicked();
    });
    // The player did not choose to go: no leave is counted, and nobody is told of one.
    reader_.unreadable.connect(scope_, [this] {
        device_.preferences().setInt(kGameIsNotAvailable, 1);
        leave(Exit::Uncounted);
    });
    replay_.dealing.connect(scope_, [this] { chat_.closePanels(); });
    device.host().paused.connect(scope_, [](bool paused) { kOnlineLog.info(paused ? "paused" : "un paused"); });
    onlineViews_.exitConfirmed.connect(scope_, [this] { sureExitGameBtnClicked(); });

    scope_.invoke("startGameAfterDeLay", onlineViews_.showWaitingView(), [this] { startGameAfterDeLay(); });
    registerMaintanceCheckerChanges();
    clock_.gettimesamp([this] { attachListeners(); });
    scope_.invokeRepeating("synconlinestatus", 1.01, 1, [this] { synconlinestatus(); });
    synconlinestatus();
}

void OnlineGame::exitGameBtnClick() {
    if (gameEnded_) return left.emit();
    onlineViews_.showSureExitView();
}

void OnlineGame::stop() {
    stopped_ = true;
    scope_.cancelAllInvokes();
    reader_.unsubcribereadactionssystem();
    chat_.channel().unsubcribemessagesystem();
    emergency_.stopEmergencyRoutines();
    turns_.stop();
}

void OnlineGame::attachListeners() {
    if (stopped_) return;
    presence_.listenToExitedPlayersNode();
    reader_.readactionssystem();
    presence_.syncOnlineStatusNode();
    chat_.channel().handlemessagesystem(clock_.qtimestampnow());
    // The first node is watched for like any other, in case the listener fails.
    emergency_.setEmergencyFunction(3, "");
}

// The game starts early when nobody is missing, but a sponsor is given the whole wait.
void OnlineGame::synconlinestatus() {
    if (!turns_.awaitsStart()) return scope_.cancelInvoke("synconlinestatus");
    if (!state_.gametoplay.sponsor.empty() || !presence_.checkifallplayerReadyToStart()) return;
    kOnlineLog.info("cancelDelayStartGame");
    startGameAfterDeLay();
}

void OnlineGame::startGameAfterDeLay() {
    kOnlineLog.info(" startGameAfterDeLay");
    scope_.cancelInvoke("startGameAfterDeLay");
    scope_.cancelInvoke("synconlinestatus");
    turns_.startsocialgame();
}

void OnlineGame::apply(const GameNode& node) {
    emergency_.stopEmergencyRoutines();
    // Another device made a seat's move, as the computer: every device marks that seat away, and the server counts
    // it away until it writes itself present, whatever the map shows. Its own device, when its player is awake, says
    // so at once; a mark that comes after that word is refused. A move of no seat names a seat too (a trick's
    // winner, say), but takes nobody's turn.
    const bool takenOver = isSeatsMove(node.kind) && node.player && node.writter != ids_[*node.player] && !node.award;
    if (takenOver && replay_.node() != node) presence_.setPLayerOnline(*node.player, *node.player == kLocalSeat);

    const double ready = replay_.show(node);
    if (node.due() != Due::Start) onlineViews_.hideWaitingView();
    if (node.award) return endGame(node);
    if (node.due() != Due::Start) emergency_.setEmergencyFunction(std::max(turns_.secondsLeft(node), ready), node.type);
    turns_.follow(node, ready);
}

void OnlineGame::endGame(const GameNode& node) {
    gameEnded_ = true;
    presence_.gameEnded();
    stop();
    onlineViews_.hideSureExitView();

    const Award& award = node.award.value();
    rules::GameResult result{.seeked = award.seeked,
                             .loseFactor = award.loseFactor,
                             .isPrivate = state_.currentGameType == GameType::PRIVATE};
    for (const Seat seat : kSeats) {
        result.seats[seat] = {.won = award.winners[seat],
                              .isComputer = views_.seats.player(seat).isComputer,
                              .earningPoints = award.earningPoints[seat],
                              .exits = presence_.exits()[seat]};
    }
    const auto points = rules::settlePoints(result);

    kOnlineLog.info("showEndGameScoringNow");
    state_.gametoplay.IsSeeked = award.seeked;
    if (const int own = points[kLocalSeat].value_or(0); own > 0) {
        views_.results.playerwinendgame(own, kResultsDelay);
    } else {
        views_.results.playerloseendgame(-own, kResultsDelay);
    }

    boost::json::object record;
    for (const Seat seat : kSeats) {
        if (points[seat]) record[ids_[seat]] = *points[seat];
    }
    scoring_.writeScoringbytranscation(record, node.actionNo);
}

void OnlineGame::registerMaintanceCheckerChanges() {
    scope_.keep(device_.cloud().database().reference("Maintance/active").onValue([this](const auto& report) {
        if (reported(report) && report->value() == true) sureExitGameBtnClicked();
    }));
}

void OnlineGame::sureExitGameBtnClicked() {
    leave(Exit::Counted);
}

// A game that is over, or has been left already, costs nothing to leave.
void OnlineGame::leave(Exit exit) {
    if (!stopped_) {
        playClicksound(device_);
        if (exit == Exit::Counted) {
            writeExitGamebytranscation(device_, scope_, state_.gametoplay.server, state_.gametoplay.id, state_.user.id);
        }
    }
    left.emit();
}

}  // namespace qorva::table
