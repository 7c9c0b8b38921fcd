#pragma once

#include <string>

#include "harness/world.h"
#include "table/qorvaplay.h"

// Sitting a phone down at a table, and reading off its screen what a person would see there.
namespace qorva::sim {

// Stores what the lobby would for a game against the computer, and opens the table in one frame.
table::qorvaplay& openOfflineTable(World& world, Phone& phone, const rules::GameRules& rules = {});
// The controller of the open table.
table::qorvaplay& tableOf(Phone& phone);

struct ShownResults {
    bool won = false;
    // The local team's first.
    rules::PerTeam totals{};
};

ShownResults readResults(Phone& phone);

// Throws unless the cards on the screen are where the hand has them, all 52.
void checkCardsShown(table::qorvaplay& table);

}  // namespace qorva::sim
