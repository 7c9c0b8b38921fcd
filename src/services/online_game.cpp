/*
 * Builds the reference to a game's record and carries the count of a user's leaves between the
 * cloud and the device. One function brings the count from the user's record into the device's
 * ExitCounter; the other takes it from that counter and stores it under the game's exited players,
 * keyed by user id.
 */
#include "services/online_game.h"

#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"
#include "records/consts.h"
#include "records/exit_counter.h"
#include "records/help_functions.h"

namespace qorva {

namespace {
const Log kLog("qorva.online");
}

cloud::Reference gameReference(Device& device, const std::string& server, const std::string& gameId) {
    return device.cloud()
        .database(HelpFunctions::getPlayingServerLink(device.settings(), server))
        .reference(Consts::gameNameSuffix + Consts::GAMES_TAG)
        .child(gameId);
}

void readExitCount(Device& device, Scope& scope, const std::string& userId, std::function<void(bool read)> done) {
    // With no user id there is no record to ask for, so `done` runs at once, before this function
    // returns.
    if (userId.empty()) return done(false);
    device.cloud()
        .database()
        .reference(Consts::USERS_TAG)
        .child(userId)
        .get(scope, [&device, done](const auto& record) {
            // A user without a record has no leaves, as the server counts them.
            if (record) ExitCounter(device).follow(record->exists() ? record->value() : tree::Value());
            done(static_cast<bool>(record));
        });
}

void writeExitGamebytranscation(Device& device, Scope& scope, const std::string& server, const std::string& gameId,
                                const std::string& userId) {
    if (gameId.empty()) return;
    // The count is captured here, outside the body, so a repeated run of the transaction writes
    // the same number.
    const auto body = [userId, exitTimes = ExitCounter(device).setPlayerExitTimes()](cloud::Value& exited) {
        // The first leave may find no object here. Entries of other users are kept.
        if (!exited.is_object()) exited.emplace_object();
        exited.get_object()[userId] = exitTimes;
        return cloud::Verdict::Commit;
    };
    const auto onwriteExitPlayers = [](const cloud::Result<cloud::Snapshot>& result) {
        if (!result) kLog.info("True - ", result.error().message);
    };
    gameReference(device, server, gameId).child(Consts::EXITEDPLAYERS_TAG).transact(scope, body, onwriteExitPlayers);
}

}  // namespace qorva
