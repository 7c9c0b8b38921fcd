#pragma once

#include <string>

#include "lobby/shell/alert.h"
#include "platform/device.h"
#include "records/records.h"

namespace qorva::leftovers {

// An operator's repairs to the users' records. The server refuses them to a player.
class Maintenance {
public:
    Maintenance(Clock& clock, cloud::Database& database, lobby::Alert& alert);

    static constexpr int kCoinsSet = 16850;

    static void increasePlayerByPoints();
    // Sets the coins of every user with that address, each found by the "id" in their record.
    void getPlayerByEmail(const std::string& email, int points);
    // Sets the user's coins to kCoinsSet; the points are not used.
    void IncreasePlayerScoreByTransaction(const std::string& playerId, int points);
    void blockPlayerByTransaction(const std::string& playerId, bool setBlocked);

private:
    cloud::Reference users_;
    lobby::Alert& alert_;
    Scope scope_;
};

namespace GameApi {

// Tidies the player's "current action": only a map stays, and within it only a map stays as "exitedPlayers".
void setScoreForPlayer(Scope& scope, cloud::Database& database, const Player& player);

}  // namespace GameApi
}  // namespace qorva::leftovers
