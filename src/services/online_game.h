// What the lobby and the table both do with an online game's record.
#pragma once

#include <string>

#include "platform/cloud/reference.h"
#include "platform/device.h"

namespace qorva {

// "QorvaGame/Games/<id>" on the instance that holds the game.
cloud::Reference gameReference(Device& device, const std::string& server, const std::string& gameId);

// Counts a leave towards the temporary ban and tells the other players of it. The write outlives the scope.
void writeExitGamebytranscation(Device& device, Scope& scope, const std::string& server, const std::string& gameId,
                                const std::string& userId);

}  // namespace qorva
