// What the lobby and the table both do with an online game's record.
#pragma once

#include <functional>
#include <string>

#include "platform/cloud/reference.h"
#include "platform/device.h"

namespace qorva {

// "QorvaGame/Games/<id>" on the instance that holds the game.
cloud::Reference gameReference(Device& device, const std::string& server, const std::string& gameId);

// Reads the count of the user's leaves from their record into the device's copy (records/exit_counter.h), and then
// calls `done` with whether it was read; when the read fails the copy stays as it was.
void readExitCount(Device& device, Scope& scope, const std::string& userId, std::function<void(bool read)> done);

// Tells the other players and the server of a leave, with the count that the device warned of; the server counts it.
// The write outlives the scope.
void writeExitGamebytranscation(Device& device, Scope& scope, const std::string& server, const std::string& gameId,
                                const std::string& userId);

}  // namespace qorva
