/*
 * Carries one request to play until the pending record announces a game, which the entry is then
 * asked to read. Clearing the record and listening to it take the next step as a callback, so a
 * caller can chain them, and the chain goes on only after success. Listener, timer and writes
 * share scope_, so ending the request drops them together. Failures mostly pass through
 * forceClose(), which alerts the user, ends the request and tells the owner through events_.
 */
#include "lobby/rooms/play_request.h"

#include "lobby/rooms/room_edits.h"
#include "lobby/rooms/room_nodes.h"
#include "moves/held_seat.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.rooms");

// This text goes to the log only. A code without its own name is logged with the message of the
// error.
std::string kindOf(const cloud::Error& failure) {
    switch (failure.code) {
        case cloud::ErrorCode::WriteCanceled: return "WriteCanceled";
        case cloud::ErrorCode::Disconnected: return "Disconnected";
        case cloud::ErrorCode::NetworkError: return "NetworkError";
        case cloud::ErrorCode::MaxRetries: return "MaxRetries";
        case cloud::ErrorCode::UserCodeException: return "UserCodeException";
        default: return "True - " + failure.message;
    }
}

}  // namespace

PlayRequest::PlayRequest(Shell& shell, GameEntry& entry, Events events)
    : shell_(shell), entry_(entry), events_(std::move(events)), scope_(shell.device.clock()) {}

void PlayRequest::begin() {
    // A request that is still running is ended first, so the entry hears an end for the old one
    // before the beginning of the new.
    end();
    running_ = true;
    entry_.beginRequest();
}

void PlayRequest::end() {
    scope_.reset();
    onceListening_ = nullptr;
    announced_ = false;
    // The entry is told once for each begin(): a second end() finds running_ already false.
    if (std::exchange(running_, false)) entry_.endRequest();
}

void PlayRequest::forceClose(const std::string& methodName, const std::string& failure) {
    kLog.info(methodName, " ", failure);
    // The texts are used before end(), since they may belong to a callback that goes when scope_
    // is reset.
    shell_.alert.showAlert(CONNECTION_ERROR + " " + methodName + " " + failure);
    end();
    // The owner hears of it last, when the request is already over, and so may begin another one
    // from here.
    events_.forceClosed();
}

void PlayRequest::clear(const cloud::Reference& pending, const std::string& methodName, Step next) {
    pending.remove(scope_, [this, methodName, next = std::move(next)](const cloud::Status& cleared) {
        cleared ? next() : forceClose(methodName, cleared.error().message);
    });
}

void PlayRequest::clearGamesPending(Step next) {
    // While the entry expects a game, the record may be about to announce it, and removing the
    // record would lose that announcement.
    if (entry_.expectsGame()) return next();
    clear(nodes::gamesPending(shell_.device, shell_.userId()), "GamesPending", std::move(next));
}

void PlayRequest::getGameSync(Step next) {
    // The step is kept until the listener has given its first answer. A game that is announced as
    // a result of that step therefore finds the listener in place.
    onceListening_ = std::move(next);
    // A listener waits for a connection without end.
    expectGameWithin(kPatienceSeconds, "getGameSync");
    scope_.keep(nodes::gamesPending(shell_.device, shell_.userId()).onValue([this](const auto& pending) {
        HandlegetGameSyncValueChanged(pending);
    }));
}

void PlayRequest::HandlegetGameSyncValueChanged(const cloud::Result<cloud::Snapshot>& pending) {
    if (!pending) {
        kLog.info(pending.error().message);
        return forceClose("getGameSync");
    }
    entry_.expectGame();
    // No server means that no game is announced. An empty record is the normal start of the wait,
    // while one with other contents brings up the update screen.
    if (!pending->hasChild(Consts::SERVER_TAG)) {
        if (pending->childrenCount() > 0) shell_.gate.showUpdateScreen();
        // Taking the step out of onceListening_ makes it run once, however often the record
        // changes without naming a server. The time limit covered only the wait for this first
        // answer, so it is lifted here.
        if (const Step next = std::exchange(onceListening_, nullptr)) {
            scope_.cancelInvoke("expectGame");
            next();
        }
        return;
    }

    const std::string gameId = pending->child("roomId").text();
    const std::string server = pending->child(Consts::SERVER_TAG).text();
    // The request's listener and timer are done. The id and the server were copied above because
    // `pending` may go with the listener.
    scope_.reset();
    announced_ = true;
    shell_.pictures.hasPlayerAttachedToGame = true;
    events_.announced();
    entry_.getGameDataById(gameId, server, GameEntry::Origin::Request,
                           {.ready = events_.finalSeats,
                            .failed = [this](auto failure) { readFailed(failure); },
                            .socialSeats = events_.socialSeats});
}

void PlayRequest::readFailed(GameEntry::Failure failure) {
    // The game may well exist when it merely could not be reached, so the entry goes on expecting
    // it.
    if (failure == GameEntry::Failure::Unreachable) entry_.expectGame();
    // A game that is gone or cannot be read is forgotten, so that its key does not lead back to
    // it.
    if (failure == GameEntry::Failure::Unavailable || failure == GameEntry::Failure::Unreadable) {
        entry_.removeCurrentNetworkGameIdKey();
    }
    // A needed update is no connection error, so that case closes the request without the alert.
    if (failure != GameEntry::Failure::NeedsUpdate) return forceClose("getGameDataById");
    end();
    events_.forceClosed();
}

void PlayRequest::addToWaitingPlayersList(const WaitingPlayer& player, const std::string& methodName,
                                          const Text& privateRoomId) {
    const cloud::Reference fresh = nodes::waitingPlayers(shell_.device).push();
    if (fresh.key().empty()) return;
    // The body runs on what is known now: the random generator is not drawn from while it runs.
    const auto body = [player, userIsVip = shell_.user && shell_.user->isVIP, roomId = privateRoomId.str(),
                       looper = getRandomId(shell_.device.random())](cloud::Value& node) {
        return writeWaitingRequest(node, player, userIsVip, roomId, looper);
    };
    const auto OnAddToWaitingPlayersList = [this, methodName](const cloud::Result<cloud::Snapshot>& written) {
        // A successful write needs no answer here, as the game is announced through the pending
        // record.
        if (written) return;
        kLog.info(kindOf(written.error()));
        // Only a refusal can name a game that still holds the user's seat. Other errors, and
        // refusals that name none, close the request with the alert.
        const auto held = written.failedWith(cloud::ErrorCode::PermissionDenied)
                              ? moves::heldSeatOf(written.error().message)
                              : std::nullopt;
        if (held) return seatedElsewhere(*held);
        forceClose(methodName, written.error().message);
    };
    fresh.transact(scope_, body, OnAddToWaitingPlayersList);
}

// The server seats nobody twice. It named the game in which the user is still seated, and that game is offered to be
// continued or abandoned, as an unfinished game is at the lobby's start.
void PlayRequest::seatedElsewhere(const moves::HeldSeat& held) {
    kLog.info("seated in ", held.game, " on ", held.server);
    // The key is stored before missedGameFound is emitted, so whoever answers the signal finds the
    // game it speaks of. The request has ended by then as well.
    entry_.setCurrentNetworkGameIdKey(held.game, held.server);
    end();
    events_.forceClosed();
    entry_.missedGameFound.emit();
}

void PlayRequest::expectGameWithin(double seconds, const std::string& methodName) {
    // There is one time limit at a time: a new one replaces the old instead of running beside it.
    // It is also dropped when scope_ is reset.
    scope_.cancelInvoke("expectGame");
    scope_.invoke("expectGame", seconds, [this, methodName] { forceClose(methodName); });
}

}  // namespace qorva::lobby
