#include "platform/cloud/transaction.h"

#include <exception>
#include <utility>

#include "platform/cloud/listener.h"
#include "tree/wire.h"

namespace qorva::cloud {
namespace {

constexpr int kMaxAttempts = 25;

}  // namespace

Transaction::Transaction(Connection& connection, tree::Path path, Body body, SnapshotCallback done)
    : connection_(connection), path_(std::move(path)), body_(std::move(body)), done_(std::move(done)) {}

void Transaction::start(Value guess, double waited) {
    attempt(std::move(guess), false, waited);
}

void Transaction::attempt(Value node, bool confirmed, double waited) {
    if (++attempts_ > kMaxAttempts) return done_(Error{ErrorCode::MaxRetries, "the node kept changing"});
    const Result<Value> changed = runBody(node);
    if (changed) {
        commit(std::move(node), *changed, waited);
    } else if (confirmed) {
        done_(changed.error());
    } else {
        confirm(std::move(node), changed.error(), waited);
    }
}

Result<Value> Transaction::runBody(Value node) const {
    try {
        if (body_(node) == Verdict::Abort) return Error{ErrorCode::Aborted, "the transaction was aborted"};
        return tree::normalised(std::move(node));
    } catch (const std::exception& thrown) {
        return Error{ErrorCode::UserCodeException, thrown.what()};
    }
}

void Transaction::commit(Value expected, Value changed, double waited) {
    auto request = tree::wire::compareAndSet(path_, std::move(expected), changed);
    auto onAnswer = [self = shared_from_this(), changed = std::move(changed)](const Result<Value>& answer) mutable {
        if (!answer) return self->done_(answer.error());
        if (tree::wire::errorOf(*answer)) return self->attempt(tree::child(*answer, "value"), true);
        tree::resolveTimestamps(changed, tree::asInteger(tree::child(*answer, "time")).value_or(0));
        self->done_(snapshotOf(self->path_, {}, std::move(changed)));
    };
    connection_.request(std::move(request), std::move(onAnswer), Connection::Kind::CompareAndSet, waited);
}

// The body refused a mere guess; what it makes of the server's value decides.
void Transaction::confirm(Value guess, Error refusal, double waited) {
    auto onAnswer = [self = shared_from_this(), guess = std::move(guess),
                     refusal = std::move(refusal)](const Result<Value>& answer) {
        if (!answer) return self->done_(answer.error());
        const Value& stored = tree::child(*answer, "value");
        if (stored == guess) return self->done_(refusal);
        self->attempt(stored, true);
    };
    connection_.request(tree::wire::get(path_), std::move(onAnswer), Connection::Kind::Read, waited);
}

}  // namespace qorva::cloud
