// Who may do what: one rule for each kind of node. Whatever no rule names is refused.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/data/asking.h"

namespace qorva::server {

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
