// Places in the realtime database, and all that can be done at one: read, listen, write, transact.
//
// Nothing is ever delivered inside the call that asked for it: results and reports come with a later frame. A
// continuation is dropped when its scope has ended, but the write behind it still goes out. Every call ends within
// a bounded time, and no write is applied twice. A listener sees only what has landed on the server, and is carried
// over reconnects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cloud/result.h"
#include "platform/cloud/snapshot.h"
#include "platform/engine/scope.h"
#include "platform/engine/subscription.h"
#include "tree/query.h"

namespace qorva::cloud {

class Database;

using SnapshotCallback = Callback<Snapshot>;

// Stands, anywhere in a written value, for the server's time of the write in Unix milliseconds.
Value serverTimestamp();

// What a listener wants to hear of.
enum class Report { Value, ChildAdded, ChildChanged, ChildRemoved };

// A node, or a selection of its children.
class Query {
public:
    Query orderByChild(std::string child) const;
    Query startAt(Value first) const;
    Query endAt(Value last) const;
    Query equalTo(const Value& value) const { return startAt(value).endAt(value); }
    Query limitToLast(std::size_t count) const;

    void get(Scope& scope, SnapshotCallback done) const;

    // Reports the current value, then every change. An error is a listener's last report.
    Subscription onValue(SnapshotCallback report) const { return listen(Report::Value, std::move(report)); }
    // Reports each present child, then each new one.
    Subscription onChildAdded(SnapshotCallback report) const { return listen(Report::ChildAdded, std::move(report)); }
    Subscription onChildChanged(SnapshotCallback report) const {
        return listen(Report::ChildChanged, std::move(report));
    }
    Subscription onChildRemoved(SnapshotCallback report) const {
        return listen(Report::ChildRemoved, std::move(report));
    }

protected:
    Query(Database& database, std::string path) : database_(&database), path_(std::move(path)) {}

    Database* database_;
    std::string path_;

private:
    Subscription listen(Report kind, SnapshotCallback report) const;

    tree::Query selection_;
};

enum class Verdict { Commit, Abort };

class Reference : public Query {
public:
    Reference(Database& database, std::string_view path);

    const std::string& path() const { return path_; }
    std::string key() const;
    Reference child(std::string_view path) const;
    // A child under a new key; such keys sort in the order they were made.
    Reference push() const;

    // Null and empty maps remove.
    void set(Scope& scope, Value value, StatusCallback done = {}) const;
    // Sets the named children (a name may be a path) in one write and leaves the others.
    void update(Scope& scope, boost::json::object children, StatusCallback done = {}) const;
    void remove(Scope& scope, StatusCallback done = {}) const { set(scope, nullptr, std::move(done)); }

    // Changes the node atomically: `body` edits it in place, and `done` gets it as it landed.
    //
    // The body first sees the client's best guess, often null, and runs again whenever the server holds something
    // else; an abort too stands only on the server's value, and arrives as ErrorCode::Aborted. It may run after the
    // caller is gone, so it captures by value and touches nothing else.
    void transact(Scope& scope, std::function<Verdict(Value& node)> body, SnapshotCallback done = {}) const;

    // The same for a body with something to tell: each run fills a fresh `Found`, and `done` gets the last one.
    template <class Found>
    void transact(Scope& scope, std::function<Verdict(Value& node, Found& found)> body,
                  std::function<void(const Result<Snapshot>&, const Found&)> done) const {
        auto found = std::make_shared<Found>();
        transact(
            scope, [found, body = std::move(body)](Value& node) { return body(node, *found = Found{}); },
            [found, done = std::move(done)](const Result<Snapshot>& result) { done(result, *found); });
    }
};

}  // namespace qorva::cloud
