#include "lobby/rooms/game_entry.h"

#include "lobby/rooms/room_nodes.h"
#include "records/game_hand_off.h"
#include "services/online_game.h"

namespace qorva::lobby {
namespace {

constexpr double kFinalSeatsSeconds = 1.5;
constexpr double kMissedGameSeconds = 10;
// A preference that holds the user's id from their request until its game is known, or known not to come.
constexpr std::string_view kExpectingGame = "expectingGame";

}  // namespace

bool isConnectionFailure(const cloud::Error& error) {
    using enum cloud::ErrorCode;
    return error.code == Disconnected || error.code == NetworkError || error.code == OperationFailed ||
           error.code == RateLimited;
}

void GameEntry::getGameDataById(const std::string& gameId, const std::string& server, Origin origin, Outcome outcome) {
    if (!tree::isValidKey(gameId)) return outcome.failed(Failure::Unavailable);
    setCurrentNetworkGameIdKey(gameId, server);
    gameReference(shell_.device, server, gameId).get(scope_, [this, origin, outcome](const auto& record) {
        if (!record) {
            return outcome.failed(isConnectionFailure(record.error()) ? Failure::Unreachable : Failure::Unavailable);
        }
        const auto read = readGameRecord(record->value());
        if (const Game* game = std::get_if<Game>(&read)) {
            outcome.ready(seatsOfList(tree::child(record->value(), "players")));
            return setgamedata(*game, origin == Origin::Request);
        }
        if (std::get<GameRecordFault>(read) == GameRecordFault::NoServer) {
            shell_.gate.showUpdateScreen();
            return outcome.failed(Failure::NeedsUpdate);
        }
        outcome.failed(record->exists() ? Failure::Unreadable : Failure::Unavailable);
    });
}

void GameEntry::setgamedata(const Game& game, bool enablelastgameset) {
    if (std::exchange(handingOff_, true)) return;
    if (enablelastgameset) shell_.device.preferences().setString("lastgameid", game.id.str());
    scope_.invoke("startplaygamesocial", kFinalSeatsSeconds, [this, game] { startplaygamesocial(game); });
}

void GameEntry::startplaygamesocial(const Game& game) {
    handOffGame(shell_.device.preferences(), game);
    scope_.invoke("gotoplayscene", 0.1, [this] { shell_.gotoplayscene(); });
}

void GameEntry::setCurrentNetworkGameIdKey(const std::string& id, const std::string& server) {
    shell_.device.preferences().setString(kCurrentNetworkGameId, id);
    shell_.device.preferences().setString(kCurrentNetworkServer, server);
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
    return !shell_.userId().empty() && shell_.device.preferences().getString(kExpectingGame) == shell_.userId();
}

void GameEntry::watchForMissedGame() {
    missedGame_.reset();
    if (!expectsGame()) return;
    missedGame_.keep(nodes::gamesPending(shell_.device, shell_.userId()).onValue([this](const auto& pending) {
        // Not for ever: the matchmaker takes whoever listens here for a player who is still waiting.
        missedGame_.invoke("giveUp", kMissedGameSeconds, [this] {
            shell_.device.preferences().deleteKey(kExpectingGame);
            missedGame_.reset();
        });
        if (!pending || !pending->hasChild(Consts::SERVER_TAG)) return;
        setCurrentNetworkGameIdKey(pending->child("roomId").text(), pending->child(Consts::SERVER_TAG).text());
        missedGameFound.emit();
    }));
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
