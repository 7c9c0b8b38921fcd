#include "platform/cloud/listener.h"

#include <utility>
#include <vector>

#include "tree/wire.h"

namespace qorva::cloud {
namespace {

namespace wire = tree::wire;

constexpr double kRetrySeconds = 2;

}  // namespace

Snapshot snapshotOf(const tree::Path& path, const tree::Query& query, Value node) {
    return {path.empty() ? "" : path.back(), std::move(node), query.orderBy};
}

Listener::Listener(Connection& connection, tree::Path path, tree::Query query, Report kind, Callback<Snapshot> report)
    : connection_(connection),
      path_(std::move(path)),
      query_(std::move(query)),
      kind_(kind),
      report_(std::make_shared<Callback<Snapshot>>(std::move(report))),
      scope_(connection.pump().clock(), TimeBase::Real) {
    attach();
}

const Value* Listener::knownValueAt(const tree::Path& path) const {
    if (!node_ || !query_.selectsAll() || !path.startsWith(path_)) return nullptr;
    return &tree::at(node_->value(), path.after(path_.size()));
}

void Listener::attach() {
    request_ = connection_.stand(wire::listen(path_, query_),
                                 scope_.guard([this](Result<Value> answer) { onAnswer(std::move(answer)); }),
                                 [this](const Value& changes) {
                                     Value node = node_ ? node_->value() : Value();
                                     wire::applyChanges(node, changes);
                                     show(std::move(node));
                                 });
}

void Listener::onAnswer(Result<Value> answer) {
    if (answer) return show(tree::child(*answer, "value"));
    // A passing trouble of the server's must not end a listener that is only being restored.
    if (answer.failedWith(ErrorCode::OperationFailed) || (node_ && answer.failedWith(ErrorCode::RateLimited))) {
        scope_.invoke("attach", kRetrySeconds, [this] { attach(); });
        return;
    }
    node_.reset();
    const auto report = report_;
    (*report)(answer.error());
}

void Listener::show(Value node) {
    if (node_ && node_->value() == node) return;
    const auto before = std::exchange(node_, snapshotOf(path_, query_, std::move(node)));
    deliver(reportsFor(before.value_or(Snapshot())));
}

std::vector<Snapshot> Listener::reportsFor(const Snapshot& before) const {
    if (kind_ == Report::Value) return {*node_};
    const bool removals = kind_ == Report::ChildRemoved;
    std::vector<Snapshot> children = (removals ? before : *node_).children();
    std::erase_if(children, [&](const Snapshot& child) {
        const Value& other = tree::child((removals ? *node_ : before).value(), child.key());
        return kind_ == Report::ChildChanged ? other.is_null() || other == child.value() : !other.is_null();
    });
    return children;
}

// Any report may be the end of this listener.
void Listener::deliver(const std::vector<Snapshot>& reports) const {
    const auto report = report_;
    const Lifetime alive = scope_.lifetime();
    for (const Snapshot& snapshot : reports) {
        if (!alive.expired()) (*report)(snapshot);
    }
}

}  // namespace qorva::cloud
