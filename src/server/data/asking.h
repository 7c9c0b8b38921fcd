// What the access rules and the referee are asked: a user asking about one node of a tree, and what a write changes.
#pragma once

#include <string>

#include "server/data/record_tree.h"

namespace qorva::server {

// A user asking about one node that a rule names, such as one game. During a write the tree is as it was before.
struct Asking {
    const RecordTree& tree;
    const std::string& uid;  // Empty when signed out.
    tree::Path node;

    const std::string& key() const { return node.back(); }
    SharedValue read(const tree::Path& below = {}) const { return tree.read(node / below); }
};

// One record (data/layout.h) that a write changes.
struct Change {
    tree::Path below;  // Where it lies within the node; empty when the node is one record, as all but games are.
    const tree::Value& before;
    const tree::Value& after;
};

// A seat record of a computer player: marked so, and with a computer's id, which no user's can be.
inline bool isComputerSeat(const tree::Value& seat) {
    const auto* id = tree::child(seat, "playerId").if_string();
    return tree::child(seat, "isComputer") == true && id && id->starts_with("Computer ");
}

}  // namespace qorva::server
