#include "platform/cloud/reference.h"

#include "platform/cloud/database.h"
#include "tree/wire.h"

namespace qorva::cloud {

Value serverTimestamp() {
    return tree::serverTimestamp();
}

Query Query::orderByChild(std::string child) const {
    Query query = *this;
    query.selection_.orderBy = std::move(child);
    return query;
}

Query Query::startAt(Value first) const {
    Query query = *this;
    query.selection_.startAt = std::move(first);
    return query;
}

Query Query::endAt(Value last) const {
    Query query = *this;
    query.selection_.endAt = std::move(last);
    return query;
}

Query Query::limitToLast(std::size_t count) const {
    Query query = *this;
    query.selection_.last = count;
    return query;
}

void Query::get(Scope& scope, SnapshotCallback done) const {
    database_->get(path_, selection_, within(scope, std::move(done)));
}

Subscription Query::listen(Report kind, SnapshotCallback report) const {
    return database_->listen(path_, selection_, kind, std::move(report));
}

Reference::Reference(Database& database, std::string_view path) : Query(database, tree::Path(path).text()) {}

std::string Reference::key() const {
    return path_.substr(path_.rfind('/') + 1);
}

Reference Reference::child(std::string_view path) const {
    return {*database_, path_ + "/" + std::string(path)};
}

Reference Reference::push() const {
    return child(database_->newKey());
}

void Reference::set(Scope& scope, Value value, StatusCallback done) const {
    database_->write(path_, tree::wire::set(path_, std::move(value)), within(scope, std::move(done)));
}

void Reference::update(Scope& scope, boost::json::object children, StatusCallback done) const {
    database_->write(path_, tree::wire::update(path_, std::move(children)), within(scope, std::move(done)));
}

void Reference::transact(Scope& scope, std::function<Verdict(Value&)> body, SnapshotCallback done) const {
    database_->transact(path_, std::move(body), within(scope, std::move(done)));
}

}  // namespace qorva::cloud
