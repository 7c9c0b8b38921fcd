// One listener: a copy of its node that follows the server's, and the reports that its changes amount to.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/cloud/connection.h"
#include "platform/cloud/reference.h"
#include "tree/query.h"

namespace qorva::cloud {

class Listener {
public:
    Listener(Connection& connection, tree::Path path, tree::Query query, Report kind, Callback<Snapshot> report);

    // The node at `path` as this listener last saw it; nothing when it does not see all of that node.
    const Value* knownValueAt(const tree::Path& path) const;

private:
    void attach();
    void onAnswer(Result<Value> answer);
    void show(Value node);
    std::vector<Snapshot> reportsFor(const Snapshot& before) const;
    void deliver(const std::vector<Snapshot>& reports) const;

    Connection& connection_;
    tree::Path path_;
    tree::Query query_;
    Report kind_;
    std::shared_ptr<Callback<Snapshot>> report_;
    std::optional<Snapshot> node_;
    Subscription request_;
    Scope scope_;
};

// The snapshot that an answer to a read of `path` holds.
Snapshot snapshotOf(const tree::Path& path, const tree::Query& query, Value node);

}  // namespace qorva::cloud
