// One transaction: runs its body and tries to compare-and-set the result, until that lands or the body gives up.
#pragma once

#include <functional>
#include <memory>

#include "platform/cloud/connection.h"
#include "platform/cloud/reference.h"

namespace qorva::cloud {

// The request it is waiting for keeps it alive.
class Transaction : public std::enable_shared_from_this<Transaction> {
public:
    using Body = std::function<Verdict(Value& node)>;

    Transaction(Connection& connection, tree::Path path, Body body, SnapshotCallback done);

    // `waited` is the time it has spent in the queue.
    void start(Value guess, double waited);

private:
    void attempt(Value node, bool confirmed, double waited = 0);
    Result<Value> runBody(Value node) const;
    void commit(Value expected, Value changed, double waited);
    void confirm(Value guess, Error refusal, double waited);

    Connection& connection_;
    tree::Path path_;
    Body body_;
    SnapshotCallback done_;
    int attempts_ = 0;
};

}  // namespace qorva::cloud
