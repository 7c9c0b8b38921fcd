// Reads and writes as they come off the wire: checked, and in normal form. What is malformed throws a Refusal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/receipts.h"
#include "server/core/sessions.h"
#include "server/core/settings.h"
#include "server/data/record_tree.h"
#include "tree/query.h"

namespace qorva::server {

struct ReadRequest {
    tree::Path path;
    tree::Query query;
    bool wantsValue = true;  // A privileged listener may do without the value at its start.
};

struct WriteRequest {
    std::vector<Edit> edits;              // None within another.
    std::optional<tree::Value> expected;  // Of the one edit of a "cas".
    std::vector<Edit> conditions;         // What an "update" expects, of any nodes.
    std::optional<WriteNumber> number;
};

ReadRequest readRequest(const tree::Value& request);
// From a "set", "update" or "cas", whose values it takes.
WriteRequest writeRequest(tree::Value& request, const Session& session, const Limits& limits, std::int64_t now);
// Each edit of one record, and each record, costs work that the size of a message does not show.
void limitParts(const Session& session, std::size_t parts, const Limits& limits);

}  // namespace qorva::server
