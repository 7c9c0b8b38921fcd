/*
 * Gathers helpers for the card table, some working on its running state and some on its online
 * record. TableSwitches checks its flags every frame and acts through the table's turn loop.
 * OlderMoves builds actions and sends them through the move writer, or changes the game's node in
 * a transaction. OlderEmergency runs a chain of timed steps that leads from a connection check to
 * a reread and then to a reload of the table.
 */
#include "hub/leftovers/table_extras.h"

#include "hub/leftovers/log.h"
#include "hub/leftovers/probes.h"
#include "platform/engine/tween.h"
#include "records/consts.h"
#include "records/game_hand_off.h"
#include "rules/deal.h"
#include "services/loading_screen.h"

namespace qorva::leftovers {

// Runs in a circle: the flash ends in animatelogoback, which ends in a new call of this function
// with fresh random values. A round takes 2 to 4 seconds: a delay of 1 to 3, half a second of
// flash and half a second dark. The scope, the logo and the random source are held by reference
// and must outlive the circle.
void animatelogo(Scope& scope, SceneObject& qorvalogoanim, Random& random) {
    const auto animatelogovalues = [&qorvalogoanim](double alpha) { qorvalogoanim.setOpacity(alpha); };
    const auto again = [&scope, &qorvalogoanim, &random] { animatelogo(scope, qorvalogoanim, random); };
    // The two closures are captured by copy because this one runs after the function has returned.
    const auto animatelogoback = [=, &scope, &qorvalogoanim] {
        // Going from 0 to 0 keeps the logo invisible for the half second.
        tween::value(scope, qorvalogoanim, 0, 0, animatelogovalues, {.time = 0.5, .onComplete = again});
    };
    tween::value(
        scope, qorvalogoanim, 0, random.real(0.2, 1), animatelogovalues,
        {.time = 0.5, .delay = random.real(1, 3), .ease = QEasingCurve::OutBack, .onComplete = animatelogoback});
}

void playScoreSound(Audio& audio) {
    audio.play("sounds/score");
}

void playScoreAlarmSound(Audio& audio) {
    audio.play("sounds/score_alarm");
}

void homebtnclicked(Stage& stage) {
    stage.load("loginpage");
}

bool isOnlyCardAvailableToPlay(const rules::HandState& hand, rules::Seat seat, bool onlyFinalCard) {
    // An empty hand, or one without a playable card, gives false.
    return (onlyFinalCard ? hand.hands[seat] : hand.playable(seat)).size() == 1;
}

TableSwitches::TableSwitches(Clock& clock, table::qorvaplay& table) : table_(table), scope_(clock) {
    scope_.everyFrame([this] { hurryLocalPlayer(); });
    // A decided move of whichever seat starts the count anew, so time from one turn is not carried
    // into the next.
    table.turns().decided.connect(scope_, [this](const table::Move&) { turnLasted_ = 0; });
    // The flag is read as the results begin, so it can be switched during a game; the or keeps a
    // seek that really took place.
    table.views().results.began.connect(scope_, [this] { table_.state().gametoplay.IsSeeked |= testingSeekFeature; });
}

void TableSwitches::hurryLocalPlayer() {
    constexpr double automaticPlayTime = 0.5;
    // Stands before the turn check, so the online game follows the switch during the other seats'
    // turns too.
    if (table::OnlineGame* online = table_.onlineGame()) online->setSpeedTestPlayingMode(speedTestPlayingMode);
    table::TurnLoop& turns = table_.turns();
    // Time is counted only while the local seat is to play.
    if (turns.currenturn() != table::kLocalSeat) return;
    turnLasted_ += scope_.deltaTime();

    const rules::HandState& hand = table_.state().hand;
    const bool offline = !table_.state().social();
    // Worked out afresh each frame, as the playable cards change with the trick. It is true only
    // in the play stage, so it never leads to a bid.
    const bool automatic = playPlayerLastCardOfColorAutomaticallyEnabled && hand.stage() == rules::Stage::Play &&
                           isOnlyCardAvailableToPlay(hand, table::kLocalSeat,
                                                     playPlayerLastCardOfColorAutomatically_onlyfinalCardInGameEnabled);
    // This only turns the overlay off; clearing a switch later does not turn it on again here.
    if (automatic || speedTestPlayingMode || (testmode && offline)) table_.views().sleep.sleepenable = false;

    // The single-card rule goes first and works online as well, after half a second. Without it,
    // only the speed test against the computer runs out of time; testmode alone never makes a
    // move.
    const bool outOfTime = automatic ? turnLasted_ >= automaticPlayTime
                                     : speedTestPlayingMode && offline && turnLasted_ >= table::computerPlayTime;
    // The count isn't reset here but by the decided signal, so until that comes the next frame
    // finds the time still up.
    if (outOfTime && hand.stage() == rules::Stage::Bidding)
        turns.passorderplayer1();
    else if (outOfTime && hand.stage() == rules::Stage::Play)
        turns.decideByComputer();
}

std::optional<rules::Seat> syncplaytable(rules::Hands& hands, rules::Card card) {
    for (const rules::Seat seat : rules::kSeats) {
        // The search ends at the first hand with the card. If no hand has it, nothing is changed
        // and the result is empty.
        if (!hands[seat].contains(card)) continue;
        hands[seat].remove(card);
        return seat;
    }
    return std::nullopt;
}

void resetExitTimesPrefs(Preferences& preferences) {
    using namespace Consts;
    for (const std::string& key : {PLAYER_EXIT_SCHEDULED_BAN_TIME, PLAYER_EXIT_BAN_PERIOD, PLAYER_EXIT_TIMES_COUNT,
                                   PLAYER_EXIT_INTERVAL_RESET}) {
        preferences.deleteKey(key);
    }
}

void writeExitGamebytranscation(Scope& scope, const cloud::Reference& game, const std::string& userId, int exits) {
    const auto record = [userId, exits](cloud::Value& action) {
        // A node that is not an object is left as it is, and the transaction still commits.
        if (action.is_object()) tree::setAt(action, tree::Path(Consts::EXITEDPLAYERS_TAG) / userId, exits);
        return cloud::Verdict::Commit;
    };
    game.child("actions/current action").transact(scope, record, logOutcome());
}

void OlderMoves::addActionToPendingActions(const std::string& key, const Action& action) {
    // A second action under the same key replaces the first.
    pendingActions[key] = action;
    kLog.info("key", key);
}

Action OlderMoves::newDeal(const table::Actions& actions) {
    Random& random = device_.random();
    return actions.newRound(rules::dealHands(rules::randomizeallcardslist(random)), random.below(rules::kSeatCount));
}

void OlderMoves::restartgamesocial(const table::Actions& actions) {
    Action action = newDeal(actions);
    // Hands and round data are those of an ordinary new deal; only the type tells readers to start
    // over.
    action.type = "restartgame";
    writer_.writeactionbytranscation(action);
}

void OlderMoves::endroundsocial(const table::GameNode& node, const std::string& winnerId) {
    Action action("endround", {}, winnerId, winnerId);
    action.round = node.hand.round;
    action.computer = "true";
    // The action takes the step after the node's, so a node at step 12 gives 13. All of it is
    // fixed now, before the pause, and the node need not live until the action is sent.
    action.step = node.step + 1;
    scope_.invoke("endroundsocial", 2.5, [this, action] { writer_.writeactionbytranscation(action); });
}

void OlderMoves::writegamebytranscation(const cloud::Reference& game, const table::SeatIds& ids,
                                        const std::string& lastaction) {
    const table::GameNode fresh;
    // The cards are dealt once, as the closure is made, so the function stores the same deal
    // however often it runs. Only the hands and the last action are replaced; the record's other
    // fields stay.
    const auto store = [handcards = newDeal({fresh, ids}).handcards, lastaction](cloud::Value& record) {
        if (auto* fields = record.if_object()) {
            (*fields)["handcards"] = handcards;
            (*fields)["lastaction"] = lastaction;
        }
        return cloud::Verdict::Commit;
    };
    game.transact(scope_, store, logOutcome());
}

OlderEmergency::OlderEmergency(Device& device, table::ActionReader& reader, Game gametoplay, double interval)
    : device_(device), reader_(reader), gametoplay_(std::move(gametoplay)), scope_(device.clock()) {
    // The first check starts at once and the next ones follow every second. With an interval of 5,
    // the delays after an answer are 6 seconds to the reread, 2 more to returnGame and 0.1 to the
    // table scene.
    scope_.invokeRepeating("checkConnectionNodeNow", 0, 1, [this, interval] {
        checkConnectionNodeNow(device_, scope_, [this, interval](std::string_view, bool connected) {
            kLog.info("checkConnectionNodeNow  ", connected ? "true" : "false");
            if (connected) scope_.invoke("delayInvokeSyncAction", interval + 1, [this] { delayInvokeSyncAction(); });
        });
    });
}

void OlderEmergency::delayInvokeSyncAction() {
    kLog.info("delayInvokeSyncAction");
    reader_.reread();
    scope_.invoke("delayInvokeSyncAction2", 2, [this] { returnGame(); });
}

void OlderEmergency::syncactionsnow() {
    kLog.info("syncactionsnow");
    // The scope holds the polling and the delayed steps, so it is reset before the reread.
    scope_.reset();
    reader_.reread();
}

void OlderEmergency::returnGame() {
    // The watch and outside callers can both come here, and only the first call goes on; a second
    // would hand the game over again.
    if (std::exchange(returning_, true)) return;
    // The game has to be in the preferences before the table scene loads, and the old reader is
    // unsubscribed before that too.
    handOffGame(device_.preferences(), gametoplay_);
    reader_.unsubcribereadactionssystem();
    scope_.invoke("returnGame", 0.1, [this] { LoadingScreen::Instance(device_).Show(scenes::kTable); });
}

}  // namespace qorva::leftovers
