// The children of one collection in the order of one of their fields. Children without the field are not in it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "server/data/layout.h"
#include "tree/query.h"

namespace qorva::server {

class Index {
public:
    explicit Index(IndexedField indexed);

    bool serves(const tree::Path& collection, const tree::Query& query) const;
    // Whether the record at `path` can hold the indexed field of a child.
    bool covers(std::string_view path) const;

    // For a covered record. The index points into `path`, which must stay until it is removed again.
    void add(std::string_view path, const tree::Value& record);
    void remove(std::string_view path, const tree::Value& record);

    // Visits the keys within the query's bounds from the last to the first, for as long as `visit` says true.
    void descend(const tree::Query& query, const std::function<bool(std::string_view key)>& visit) const;

private:
    struct Entry {
        tree::Value value;
        std::string_view key;
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const;
        bool operator()(const tree::Value& bound, const Entry& entry) const;
    };

    Entry entryOf(std::string_view path, const tree::Value& record) const;

    std::string prefix_;
    std::string field_;
    std::set<Entry, Order> entries_;
};

}  // namespace qorva::server
