// Who may do what: one rule for each kind of node. Whatever no rule names is refused.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

struct Rule {
    tree::Path pattern;  // "*" stands for any key.
    bool (*mayRead)(const Asking&);
    // Asked only of those who may read the node: to anyone else a write that changes nothing would betray its value.
    bool (*mayWrite)(const Asking&, const Change&) = nullptr;
    // What any other signed-in user sees of the node.
    std::vector<std::string_view> publicFields = {};
    // Signed-in users may read and query the parent, and find in it what they may read.
    bool listed = false;
    // An absent node may be written without the right to read it.
    bool writtenUnseen = false;
    // Whether the request counts as a try at a secret key; such tries are rate-limited.
    bool (*isGuess)(const Asking&) = nullptr;
    // What it lets through also goes before the game's referee (referee/referee.h), which may amend what lands.
    bool refereed = false;
};

std::span<const Rule> accessTable();

}  // namespace qorva::server
