// A node of the database as it stood at one moment. Immutable and cheap to copy; so are its children.
#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva::cloud {

using Value = boost::json::value;

class Snapshot {
public:
    Snapshot() = default;
    // `orderBy` names the child that children() sorts on; empty for key order.
    Snapshot(std::string key, Value value, std::string orderBy = {});

    const std::string& key() const { return key_; }
    // Null when the node is absent. A map keyed "0", "1", ... reads as a list.
    const Value& value() const;
    bool exists() const { return !value().is_null(); }

    // The node at "a/b/c" below this one; an absent one when there is none.
    Snapshot child(std::string_view path) const;
    bool hasChild(std::string_view path) const { return child(path).exists(); }
    // In the order of the query that was asked, else in key order. The items of a list count as children.
    std::vector<Snapshot> children() const;
    std::size_t childrenCount() const;

    // A text as it is, a number or flag written out; "" for anything else.
    std::string text() const;
    // A whole number, whether stored as a number or as text.
    std::optional<std::int64_t> integer() const;
    // True for the flag and for the text "true".
    bool isTrue() const { return text() == "true"; }

private:
    Snapshot part(std::string key, const Value* value) const;

    std::string key_;
    std::shared_ptr<const Value> value_;
    std::string orderBy_;
};

}  // namespace qorva::cloud
