// What a game's own node says that its people have won and lost. Nothing else is ever credited.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/component/formulas.h"
#include "tree/value.h"

namespace qorva::server {

using Credits = std::map<std::string, Credit>;

// The ids of the seats that people hold or held.
std::vector<std::string> peopleOf(const tree::Value& game);
bool hasLeft(const tree::Value& game, const std::string& uid);

// Nothing unless the game shows an award to exactly one team.
std::optional<Credits> finalCredits(const tree::Value& game);
// For a game that will never be finished: those who left pay for it, and the others get nothing.
Credits leaverCharges(const tree::Value& game);

}  // namespace qorva::server
