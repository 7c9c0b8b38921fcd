// A query orders the children of a node by one of their own children, and picks a stretch of that order.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tree/value.h"

namespace qorva::tree {

// Value order: absent, false, true, numbers, texts (byte by byte), maps and lists (all alike).
std::weak_ordering compareValues(const Value& a, const Value& b);

struct Query {
    // The path, below each child, of the value to order by. Children with equal values, and all children when this
    // is empty, go by key.
    std::string orderBy;
    // Bounds on that value, both included; the same value in both asks for equality.
    std::optional<Value> startAt;
    std::optional<Value> endAt;
    // Keeps only so many children, from the end of the order.
    std::optional<std::size_t> last;

    // Whether the query leaves out no child.
    bool selectsAll() const { return !startAt && !endAt && !last; }
    bool admits(const Value& orderedBy) const;
    // The children of `node` that the query picks, in its order.
    std::vector<Child> select(const Value& node) const;
    // `node` with only those children, in normal form: what the server answers.
    Value apply(const Value& node) const;

    friend bool operator==(const Query&, const Query&) = default;
};

}  // namespace qorva::tree
