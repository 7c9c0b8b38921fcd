/*
 * Brings JSON values into normal form, and finds, replaces and reads nodes in them. Normalising
 * works from the leaves up, because a map can only be pruned or become a list once its children
 * are final. A write at a path repairs just the nodes along that path on its way back up, so it
 * relies on the tree and the new value being normal already. Lookups return references into the
 * value they are given, or to one shared null.
 */
#include "tree/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "tree/json_text.h"

namespace qorva::tree {
namespace {

namespace json = boost::json;

constexpr std::string_view kPlaceholderKey = ".server";

bool isPlaceholder(const Value& value) {
    const Object* map = value.if_object();
    return map && map->size() == 1 && map->begin()->key() == kPlaceholderKey && map->begin()->value() == "timestamp";
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12abc", " 12", "" and a figure too large for the type
    // all give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<std::size_t> listIndex(std::string_view key) {
    // "07" is no index, since a list would give that key back as "7".
    if (key.size() > 1 && key.front() == '0') return std::nullopt;
    return parseNumber<std::size_t>(key);
}

std::optional<std::int64_t> whole(double number) {
    // 2^63 is itself a double but one more than the largest 64-bit integer, hence >= above and <
    // below. NaN fails the first test, as it is unequal to itself, and the infinities fail the
    // range.
    if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

// Makes the value a map in place: list items move under their indexes, and a scalar or null gives
// way to an empty map. The new map uses the value's own storage, so that items are moved and not
// copied.
Object& asMap(Value& value) {
    if (json::array* list = value.if_array()) {
        Object map(list->size(), value.storage());
        for (std::size_t index = 0; index < list->size(); ++index) {
            map.emplace(std::to_string(index), std::move((*list)[index]));
        }
        value = std::move(map);
    }
    return value.is_object() ? value.get_object() : value.emplace_object();
}

void pruneAndSort(Object& map) {
    const auto isAbsent = [](const json::key_value_pair& entry) { return entry.value().is_null(); };
    const auto keyOf = [](const json::key_value_pair& entry) { return std::string_view(entry.key()); };
    if (std::ranges::none_of(map, isAbsent) && std::ranges::is_sorted(map, keyLess, keyOf)) return;

    // Pointers are sorted because the entries themselves cannot be assigned. A Boost.JSON object
    // keeps the order of insertion, so filling a new one in key order sorts it.
    std::vector<json::key_value_pair*> entries;
    for (json::key_value_pair& entry : map) {
        if (!isAbsent(entry)) entries.push_back(&entry);
    }
    std::ranges::sort(entries, keyLess, [&](const json::key_value_pair* entry) { return keyOf(*entry); });
    Object sorted(entries.size(), map.storage());
    for (json::key_value_pair* entry : entries) sorted.emplace(entry->key(), std::move(entry->value()));
    map = std::move(sorted);
}

// Brings a map or list whose children are normal into normal form.
void settle(Value& value) {
    const json::array* list = value.if_array();
    // Such a list is already normal. One with gaps goes through a map: [1,null,3] becomes
    // {"0":1,"2":3}, while [1,null] loses its end and becomes [1] again.
    if (list && !list->empty() && std::ranges::none_of(*list, &Value::is_null)) return;

    Object& map = asMap(value);
    pruneAndSort(map);
    // Looking at the last key is enough to recognise a list. Numbers sort before other keys, so if
    // the last is a number, all are; n distinct ones ending at n - 1 must be 0 to n - 1.
    if (map.empty()) {
        value = nullptr;
    } else if (listIndex(std::prev(map.end())->key()) == map.size() - 1) {
        json::array items(value.storage());
        for (json::key_value_pair& entry : map) items.push_back(std::move(entry.value()));
        value = std::move(items);
    }
}

template <class Node, class Visit>
void forEachChild(Node& value, Visit visit) {
    if (auto* map = value.if_object()) {
        for (auto& entry : *map) visit(entry.value());
    } else if (auto* list = value.if_array()) {
        for (auto& item : *list) visit(item);
    }
}

// A null written below a scalar or an absent node changes nothing, so a removal neither creates
// parents nor wipes out a scalar. Any other value turns a scalar on the way into a map.
void setBelow(Value& node, std::span<const std::string> keys, Value&& value) {
    if (keys.empty()) {
        node = std::move(value);
    } else if (node.is_structured() || !value.is_null()) {
        // The [] adds a missing key as null. If the write leaves it null, settle takes it out
        // again, and a parent emptied that way becomes null for the level above to prune.
        setBelow(asMap(node)[keys.front()], keys.subspan(1), std::move(value));
        settle(node);
    }
}

}  // namespace

void normalise(Value& value) {
    if (value.is_structured()) {
        forEachChild(value, normalise);
        settle(value);
    } else if (value.is_uint64() || value.is_double()) {
        const double number = value.to_number<double>();
        // Only numbers get here, as asInteger would also turn the text "12" into a number. 3.0
        // becomes 3; an unsigned number above the signed range becomes the nearest double.
        if (const auto integer = asInteger(value)) {
            value = *integer;
        } else {
            // A number that is not finite becomes null, which the parent's settle then removes.
            value = std::isfinite(number) ? Value(number) : Value();
        }
    }
}

Value normalised(Value value) {
    normalise(value);
    return value;
}

bool sameNormal(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return a == b;
    if (const Object* map = a.if_object()) {
        const Object& other = b.get_object();
        if (map->size() != other.size()) return false;
        // Walks both maps in step, without looking up keys, which is right only because normal
        // maps share one order.
        return std::ranges::equal(*map, other, [](const json::key_value_pair& x, const json::key_value_pair& y) {
            return x.key() == y.key() && sameNormal(x.value(), y.value());
        });
    }
    if (const json::array* list = a.if_array()) return std::ranges::equal(*list, b.get_array(), sameNormal);
    return a == b;
}

bool isStorable(const Value& value, std::size_t depth) {
    if (depth > kMaxDepth) return false;
    // Comes before the key check, which would refuse the "." in the placeholder's key. The
    // placeholder counts as a single value, so it may stand at kMaxDepth itself.
    if (isPlaceholder(value)) return true;
    bool storable = !value.is_object() ||
                    std::ranges::all_of(value.get_object(), [](const auto& entry) { return isValidKey(entry.key()); });
    forEachChild(value, [&](const Value& below) { storable = storable && isStorable(below, depth + 1); });
    return storable;
}

const Value& child(const Value& value, std::string_view key) {
    static const Value absent;
    const Value* found = nullptr;
    if (const Object* map = value.if_object()) {
        found = map->if_contains(key);
    } else if (const json::array* list = value.if_array()) {
        // A key that is no index is replaced by the list's size, which is always out of range and
        // so finds nothing.
        found = list->if_contains(listIndex(key).value_or(list->size()));
    }
    return found ? *found : absent;
}

const Value& at(const Value& value, const Path& path) {
    const Value* node = &value;
    // Needs no early exit: a child of the shared null is that null again.
    for (const std::string& key : path) node = &child(*node, key);
    return *node;
}

void setAt(Value& root, const Path& path, Value value) {
    setBelow(root, {path.begin(), path.end()}, std::move(value));
}

std::vector<Child> children(const Value& value) {
    std::vector<Child> found;
    if (const Object* map = value.if_object()) {
        found.reserve(map->size());
        for (const auto& entry : *map) found.push_back({entry.key(), &entry.value()});
    } else if (const json::array* list = value.if_array()) {
        // The number of children found so far is the item's index.
        for (const Value& item : *list) found.push_back({std::to_string(found.size()), &item});
    }
    return found;
}

Value serverTimestamp() {
    return Object{{kPlaceholderKey, "timestamp"}};
}

void resolveTimestamps(Value& value, std::int64_t now) {
    if (isPlaceholder(value)) {
        value = now;
    } else {
        // Parents need no settling afterwards, since a placeholder turns into an integer and never
        // into null.
        forEachChild(value, [now](Value& below) { resolveTimestamps(below, now); });
    }
}

std::optional<std::int64_t> asInteger(const Value& value) {
    if (value.is_int64()) return value.get_int64();
    if (value.is_uint64() && value.get_uint64() <= INT64_MAX) return static_cast<std::int64_t>(value.get_uint64());
    if (value.is_double()) return whole(value.get_double());
    if (value.is_string()) return parseNumber<std::int64_t>(value.get_string());
    return std::nullopt;
}

std::optional<double> asNumber(const Value& value) {
    if (value.is_number()) return value.to_number<double>();
    if (!value.is_string()) return std::nullopt;
    const auto number = parseNumber<double>(value.get_string());
    // from_chars also reads "inf" and "nan" as doubles; these are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> asBool(const Value& value) {
    if (value.is_bool()) return value.get_bool();
    if (value == "true" || value == "True") return true;
    if (value == "false" || value == "False") return false;
    return std::nullopt;
}

std::optional<std::string> asText(const Value& value) {
    // A string must not go through serialise, which would put it in quotes.
    if (value.is_string()) return std::string(value.get_string());
    if (value.is_null() || value.is_structured()) return std::nullopt;
    return serialise(value);
}

}  // namespace qorva::tree
