/*
 * Keeps the children of a collection sorted by a field's value, and by key among equal values.
 * Adding and removing both derive the entry from path and record, so a removal needs the value
 * that was added, or it finds nothing to erase.
 */
#include "server/data/index.h"

namespace qorva::server {

Index::Index(IndexedField indexed) : prefix_(std::string(indexed.collection) + '/'), field_(indexed.field) {}

bool Index::serves(const tree::Path& collection, const tree::Query& query) const {
    return query.orderBy == field_ && collection.text() + '/' == prefix_;
}

// For the collection "Users" and the field "coins", "Users/7" and "Users/7/coins" are covered, but
// "Users/7/name" is not.
bool Index::covers(std::string_view path) const {
    if (!path.starts_with(prefix_)) return false;
    const std::size_t slash = path.find('/', prefix_.size());
    return slash == std::string_view::npos || path.substr(slash + 1) == field_;
}

// The record is either the whole child or, where children are cut finer, the field itself.
Index::Entry Index::entryOf(std::string_view path, const tree::Value& record) const {
    path.remove_prefix(prefix_.size());
    const std::size_t slash = path.find('/');
    return {slash == std::string_view::npos ? tree::child(record, field_) : record, path.substr(0, slash)};
}

void Index::add(std::string_view path, const tree::Value& record) {
    if (Entry entry = entryOf(path, record); !entry.value.is_null()) entries_.insert(std::move(entry));
}

void Index::remove(std::string_view path, const tree::Value& record) {
    entries_.erase(entryOf(path, record));
}

void Index::descend(const tree::Query& query, const std::function<bool(std::string_view)>& visit) const {
    // The upper bound lies just past the last entry whose value equals `endAt`, so the reversed
    // walk starts at that entry and takes ties from the last key down.
    auto entry = std::make_reverse_iterator(query.endAt ? entries_.upper_bound(*query.endAt) : entries_.end());
    while (entry != entries_.rend() && query.admits(entry->value) && visit(entry->key)) ++entry;
}

bool Index::Order::operator()(const Entry& a, const Entry& b) const {
    const auto order = tree::compareValues(a.value, b.value);
    // Without the key, the set would take two children with equal values for one.
    return std::is_neq(order) ? std::is_lt(order) : tree::keyLess(a.key, b.key);
}

bool Index::Order::operator()(const tree::Value& bound, const Entry& entry) const {
    return std::is_lt(tree::compareValues(bound, entry.value));
}

}  // namespace qorva::server
