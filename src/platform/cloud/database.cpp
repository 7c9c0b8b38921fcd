/*
 * Turns calls on a path into requests on one Connection, except for the two info nodes, which have
 * their own functions. Reads and listens go out directly. Writes and transactions first wait in
 * writes_ and give up their turn through release: a plain write as soon as its request is handed
 * over, a transaction only when it has finished. accountsSeen_ ties a queued write to the account
 * it was made under.
 */
#include "platform/cloud/database.h"

#include <utility>

#include "platform/cloud/connection.h"
#include "platform/cloud/errors.h"
#include "platform/cloud/info_nodes.h"
#include "platform/cloud/listener.h"
#include "platform/cloud/transaction.h"
#include "tree/wire.h"

namespace qorva::cloud {

Database::Database(Pump& pump, Backend& backend, std::string url)
    : connection_(std::make_unique<Connection>(pump, backend, std::move(url))), keys_(backend.randomBits()) {}

// Defined here because the header only declares Connection, and the unique_ptr needs the full type
// to delete it.
Database::~Database() = default;

void Database::get(const tree::Path& path, const tree::Query& query, SnapshotCallback done) {
    if (isInfoNode(path)) return readInfoNode(*connection_, path, std::move(done));
    connection_->request(tree::wire::get(path, query), [path, query, done = std::move(done)](const auto& answer) {
        if (!answer) return done(answer.error());
        done(snapshotOf(path, query, tree::child(*answer, "value")));
    });
}

Subscription Database::listen(const tree::Path& path, const tree::Query& query, Report kind, SnapshotCallback report) {
    if (isInfoNode(path)) return listenToInfoNode(*connection_, path, std::move(report));
    auto listener = std::make_shared<Listener>(*connection_, path, query, kind, std::move(report));
    std::erase_if(listeners_, [](const auto& each) { return each.expired(); });
    listeners_.push_back(listener);
    // The closure does nothing but own the listener. listeners_ holds it weakly, and the next
    // listen prunes the entry once it has expired.
    return Subscription([listener = std::move(listener)] {});
}

void Database::write(const tree::Path& path, tree::Object request, StatusCallback done) {
    auto send = [this, request = std::move(request), done](double waited, const auto& release) mutable {
        const auto onAnswer = [done](const Result<Value>& answer) {
            done(answer ? Status(std::monostate()) : Status(answer.error()));
        };
        connection_->request(std::move(request), onAnswer, Connection::Kind::Write, waited);
        release();
    };
    enqueue(path, std::move(send), done);
}

void Database::transact(const tree::Path& path, std::function<Verdict(Value&)> body, SnapshotCallback done) {
    auto start = [this, path, body = std::move(body), done](double waited, const auto& release) {
        const auto finish = [done, release](const Result<Snapshot>& result) {
            // Released before done runs, so that a write made from done does not find this
            // finished transaction still holding its turn.
            release();
            done(result);
        };
        std::make_shared<Transaction>(*connection_, path, body, finish)->start(guess(path), waited);
    };
    enqueue(path, std::move(start), done);
}

void Database::enqueue(const tree::Path& path, StartWrite start, std::function<void(const Error&)> cancelled) {
    Pump& pump = connection_->pump();
    writes_.add(path, [this, &pump, start = std::move(start), cancelled = std::move(cancelled), account = accountsSeen_,
                       queuedAt = pump.now()](const std::function<void()>& release) {
        // A write queued at 100 whose turn comes at 104 starts with 4 seconds already waited. If
        // cancelWrites ran in between, the numbers differ and it fails without being sent.
        if (account == accountsSeen_) return start(pump.now() - queuedAt, release);
        pump.post([cancelled] { cancelled(accountChangedError()); });
        release();
    });
}

std::string Database::newKey() {
    return keys_.next(connection_->serverTime().now());
}

void Database::cancelWrites() {
    // Counted first: a transaction that fails below releases its turn, and a queued write that
    // starts then must already see the new number.
    ++accountsSeen_;
    connection_->cancelWrites();
}

// The first live listener that knows a value wins; with none, the transaction starts from an empty
// Value.
Value Database::guess(const tree::Path& path) const {
    for (const auto& each : listeners_) {
        const auto listener = each.lock();
        if (const Value* known = listener ? listener->knownValueAt(path) : nullptr) return *known;
    }
    return {};
}

}  // namespace qorva::cloud
