/*
 * Turns a game id and server into an open table, and keeps the preferences that let a game be
 * found again after a break. A request first marks its user as expecting a game; reading a record
 * with a valid id replaces that mark with the game's id and server. If the mark is still there
 * when a request ends, a watch on the user's pending announcement takes over, followed by one late
 * read. Whatever the watch finds is stored and signalled, not opened.
 */
#include "lobby/rooms/game_entry.h"

#include <algorithm>
#include <ranges>

#include "lobby/rooms/room_nodes.h"
#include "records/game_hand_off.h"
#include "services/online_game.h"

namespace qorva::lobby {
namespace {

constexpr double kFinalSeatsSeconds = 1.5;
constexpr double kMissedGameSeconds = 10;
// The matchmaker keeps a social seat for 10 s after it last saw its user listening, and looks every 2 s.
constexpr double kSeatHeldSeconds = 15;
// A preference that holds the user's id from their request until its game is known, or known not to come.
constexpr std::string_view kExpectingGame = "expectingGame";

}  // namespace

bool isConnectionFailure(const cloud::Error& error) {
    using enum cloud::ErrorCode;
    // These codes leave the question open, so callers keep what they know and try again. Other
    // errors count as an answer, and end the expectation.
    return error.code == Disconnected || error.code == NetworkError || error.code == OperationFailed ||
           error.code == RateLimited;
}

void GameEntry::getGameDataById(const std::string& gameId, const std::string& server, Origin origin, Outcome outcome) {
    if (!tree::isValidKey(gameId)) return outcome.failed(Failure::Unavailable);
    gameReference(shell_.device, server, gameId).get(scope_, [this, server, origin, outcome](const auto& record) {
        if (!record) {
            // Returns before the expectation is deleted, so the watch for a missed game can still
            // find this one.
            if (isConnectionFailure(record.error())) return outcome.failed(Failure::Unreachable);
            shell_.device.preferences().deleteKey(kExpectingGame);
            return outcome.failed(Failure::Unavailable);
        }
        const std::string recordId = record->child("id").text();
        // Stored before the record is judged, so a game that turns out unreadable is remembered
        // too, until LastGame forgets it.
        if (tree::isValidKey(recordId)) setCurrentNetworkGameIdKey(recordId, server);
        const auto read = readGameRecord(record->value());
        const tree::Value& players = tree::child(record->value(), "players");
        const auto seats = tree::children(players);
        // Seats past kSeatCount are not looked at, and a record without seats passes this test.
        // Callers that leave socialSeats false skip it.
        const bool seatsShow = !outcome.socialSeats || std::ranges::all_of(seats | std::views::take(rules::kSeatCount),
                                                                           [](const tree::Child& seat) {
                                                                               return isWholeSocialSeat(*seat.value);
                                                                           });
        if (const Game* game = std::get_if<Game>(&read); game && seatsShow) {
            outcome.ready(seatsOfList(players));
            // A game continued through LastGame leaves lastgameid as it was.
            return setgamedata(*game, origin == Origin::Request);
        }
        if (std::holds_alternative<GameRecordFault>(read) &&
            std::get<GameRecordFault>(read) == GameRecordFault::NoServer) {
            shell_.gate.showUpdateScreen();
            return outcome.failed(Failure::NeedsUpdate);
        }
        shell_.device.preferences().deleteKey(kExpectingGame);
        outcome.failed(record->exists() ? Failure::Unreadable : Failure::Unavailable);
    });
}

void GameEntry::setgamedata(const Game& game, bool enablelastgameset) {
    // The flag is not cleared again, so a second game that arrives during the delay, or later, is
    // dropped by this object.
    if (std::exchange(handingOff_, true)) return;
    if (enablelastgameset) shell_.device.preferences().setString("lastgameid", game.id.str());
    // The seats stay on view meanwhile: 1.5 s here and 0.1 s in startplaygamesocial open the table
    // after about 1.6 s.
    scope_.invoke("startplaygamesocial", kFinalSeatsSeconds, [this, game] { startplaygamesocial(game); });
}

void GameEntry::startplaygamesocial(const Game& game) {
    handOffGame(shell_.device.preferences(), game);
    scope_.invoke("gotoplayscene", 0.1, [this] { shell_.gotoplayscene(); });
}

void GameEntry::setCurrentNetworkGameIdKey(const std::string& id, const std::string& server) {
    shell_.device.preferences().setString(kCurrentNetworkGameId, id);
    shell_.device.preferences().setString(kCurrentNetworkServer, server);
    // Once a game is known there is nothing left to expect, and watchForMissedGame returns at
    // once.
    shell_.device.preferences().deleteKey(kExpectingGame);
}

void GameEntry::removeCurrentNetworkGameIdKey() {
    shell_.device.preferences().deleteKey(kCurrentNetworkGameId);
    shell_.device.preferences().deleteKey(kCurrentNetworkServer);
}

void GameEntry::expectGame() {
    shell_.device.preferences().setString(kExpectingGame, shell_.userId());
}

bool GameEntry::expectsGame() const {
    // The id is compared, so a mark left by another user on this device does not count.
    return !shell_.userId().empty() && shell_.device.preferences().getString(kExpectingGame) == shell_.userId();
}

void GameEntry::watchForMissedGame() {
    missedGame_.reset();
    if (!expectsGame()) return;
    // Not for ever: the matchmaker takes whoever listens here for a player who is still waiting. But the time runs
    // only while the server is heard, for it may seat the user while the link is down, and tell of it only after.
    const auto giveUpSoon = [this] { missedGame_.invoke("giveUp", kMissedGameSeconds, [this] { lookOnceMore(); }); };
    missedGame_.keep(
        nodes::gamesPending(shell_.device, shell_.userId()).onValue([this, giveUpSoon](const auto& pending) {
            giveUpSoon();
            if (pending) rememberMissedGame(*pending);
        }));
    // Losing the link stops the clock, and its return starts a full wait. If it drops after 6 s,
    // the user gets another 10 s once connected, not the remaining 4.
    const auto follow = [this, giveUpSoon](const auto& connected) {
        connected && connected->isTrue() ? giveUpSoon() : missedGame_.cancelInvoke("giveUp");
    };
    missedGame_.keep(shell_.device.cloud().database().reference(cloud::kConnected).onValue(follow));
}

// The matchmaker may still seat the user for a while after the listener has gone; one read after that settles it.
void GameEntry::lookOnceMore() {
    missedGame_.reset();
    // A seat held for 10 s and checked every 2 s can be given up to 12 s after the listener went,
    // so a read at 15 s comes after the last chance.
    missedGame_.invoke("lookOnceMore", kSeatHeldSeconds, [this] {
        nodes::gamesPending(shell_.device, shell_.userId()).get(missedGame_, [this](const auto& pending) {
            // Without an answer the whole watch starts over and the mark stays. An answer that
            // names no game ends the matter.
            if (!pending && isConnectionFailure(pending.error())) return watchForMissedGame();
            if (!pending || !rememberMissedGame(*pending)) shell_.device.preferences().deleteKey(kExpectingGame);
        });
    });
}

bool GameEntry::rememberMissedGame(const cloud::Snapshot& pending) {
    if (!pending.hasChild(Consts::SERVER_TAG)) return false;
    setCurrentNetworkGameIdKey(pending.child("roomId").text(), pending.child(Consts::SERVER_TAG).text());
    // Comes after the keys are stored, since LastGame reads them back when it hears this.
    missedGameFound.emit();
    return true;
}

void GameEntry::beginRequest() {
    missedGame_.reset();
    requestBegan.emit();
}

void GameEntry::endRequest() {
    watchForMissedGame();
    requestEnded.emit();
}

}  // namespace qorva::lobby
