// The table speaks the move protocol that it shares with the server.
#pragma once

#include "moves/actions.h"
#include "moves/game_node.h"
#include "moves/move_transaction.h"
#include "moves/node_fields.h"

namespace qorva::table {
using namespace moves;
}  // namespace qorva::table
