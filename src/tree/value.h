// The values of the tree. In their normal form, which is what the database stores and reports:
//  - null means absent, so no map holds a null or an empty map;
//  - a map's children stand in key order;
//  - a map whose keys are exactly "0", "1", … is a list, and any other list is a map with those keys;
//  - a whole number is a 64-bit integer, also when it was written as a double.
// Two normal values are the same exactly when == says so.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/path.h"

namespace qorva::tree {

using Value = boost::json::value;
using Object = boost::json::object;

void normalise(Value& value);
Value normalised(Value value);

// Whether two normal values are the same, as == tells, in one walk: their maps stand in the same key order.
bool sameNormal(const Value& a, const Value& b);

// Whether every key is valid and nothing lies deeper than kMaxDepth once the value stands `depth` below the root.
bool isStorable(const Value& value, std::size_t depth = 0);

// The child of a map or list; null when there is none.
const Value& child(const Value& value, std::string_view key);
// The node at `path` below `value`; null when there is none.
const Value& at(const Value& value, const Path& path);
// Replaces the node at `path`, making and pruning its parents. Normal values stay normal.
void setAt(Value& root, const Path& path, Value value);

// A child, pointing into its parent.
struct Child {
    std::string key;
    const Value* value;
};
// The children of a map or list as they stand: in key order when the value is normal.
std::vector<Child> children(const Value& value);

// Stands, in a write, for the server's time in Unix milliseconds.
Value serverTimestamp();
void resolveTimestamps(Value& value, std::int64_t now);

// Tolerant readers: a figure may be stored as a number or as its text, and a flag as "true".
std::optional<std::int64_t> asInteger(const Value& value);
std::optional<double> asNumber(const Value& value);
std::optional<bool> asBool(const Value& value);
// A text as it is, a number or flag as it is written; nothing for null, maps and lists.
std::optional<std::string> asText(const Value& value);

}  // namespace qorva::tree
