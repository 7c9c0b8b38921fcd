#pragma once

#include "table/qorvaplay.h"

// Puts a table against the computer straight into a chosen position.
namespace qorva::sim {

// A fresh deal in which the local player holds 5 spades, 4 hearts, 3 diamonds and a club.
rules::HandState sampleDeal(rules::GameName gameName, rules::Seat opener);

// The last trick of a hand, which `taker` leads and will take, after so many tricks for each team.
rules::HandState lastTrick(rules::Contract contract, rules::PerTeam tricks, rules::Seat taker);

void playFrom(table::qorvaplay& table, const rules::HandState& hand);

}  // namespace qorva::sim
