// Clears away what a game or an older room has left on the default instance.
#pragma once

#include <string>
#include <vector>

#include "server/component/decision.h"

namespace qorva::server {

// Adds to `decision` the removal of the older room `id` and of every announcement, list entry and invitation of these
// people that names `id`, and commits it. An older room's game has the room's id.
void removeTraces(PrivilegedClient& database, const std::string& id, const std::vector<std::string>& people,
                  Decision decision, PrivilegedClient::Done done);

}  // namespace qorva::server
