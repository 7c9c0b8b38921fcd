/*
 * Reads and edits the fields of a node under one rule: a missing or null field counts as zero or
 * empty, while one of the wrong kind throws `UnreadableNode`. Number readers go through
 * `getNumber`, which takes numbers and texts alike, and the int ones also through the bound in
 * `counter`.
 */
#include "moves/node_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qorva::moves {

namespace json = boost::json;

namespace {

// Far above any counter of a game, and low enough for sums of them to stay exact.
constexpr std::int64_t kLargestCounter = 1'000'000'000;

[[noreturn]] void refuse(std::string_view key, std::string_view expected) {
    throw UnreadableNode('"' + std::string(key) + "\" is not " + std::string(expected));
}

const json::value* find(const json::object& map, std::string_view key) {
    const json::value* value = map.if_contains(key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

// The whole text must be the number: "12a", " 12" and "+12" are all refused.
template <class Number>
Number parseNumber(std::string_view text, std::string_view key) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) refuse(key, "a number");
    return number;
}

template <class Number>
Number getNumber(const json::object& map, std::string_view key) {
    const json::value* value = find(map, key);
    if (value == nullptr) return 0;
    if (value->is_string()) return parseNumber<Number>(value->get_string(), key);
    // A whole number is needed for an integer type, so 7.5 is refused rather than cut to 7.
    json::error_code error;
    const auto number = value->to_number<Number>(error);
    if (error) refuse(key, "a number");
    return number;
}

int counter(std::int64_t number, std::string_view key) {
    // Checked before the cast, which could otherwise change a large value without notice.
    if (number < -kLargestCounter || number > kLargestCounter) refuse(key, "a counter");
    return static_cast<int>(number);
}

}  // namespace

std::optional<rules::Seat> findSeat(const SeatIds& ids, std::string_view id) {
    const auto* found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<rules::Seat>(found - ids.begin());
}

rules::Seat seatOf(const SeatIds& ids, std::string_view id) {
    const auto seat = findSeat(ids, id);
    if (!seat) refuse(id, "a seat");
    return *seat;
}

std::int64_t getLongValue(const json::object& map, std::string_view key) {
    return getNumber<std::int64_t>(map, key);
}

int getIntValue(const json::object& map, std::string_view key) {
    return counter(getLongValue(map, key), key);
}

double getFloatValue(const json::object& map, std::string_view key) {
    const auto number = getNumber<double>(map, key);
    // `from_chars` accepts texts such as "inf" and "nan" for a double, so they are stopped here.
    if (!std::isfinite(number)) refuse(key, "a number");
    return number;
}

int parseInt(std::string_view text) {
    // The text has no key of its own, so it stands in for one in the error.
    return counter(parseNumber<std::int64_t>(text, text), text);
}

std::string_view getText(const json::object& map, std::string_view key) {
    const json::value* value = find(map, key);
    if (value == nullptr) return {};
    if (!value->is_string()) refuse(key, "a text");
    return value->get_string();
}

const json::object& getMap(const json::object& map, std::string_view key) {
    // Static, so that the returned reference stays valid after the call.
    static const json::object kEmpty;
    const json::value* value = find(map, key);
    if (value == nullptr) return kEmpty;
    if (!value->is_object()) refuse(key, "a map");
    return value->get_object();
}

rules::PerTeam getTeams(const json::object& map, const std::string& prefix, const SeatIds& ids) {
    // Seats 0 and 1 are in different teams, and their partners hold the same figures, so two reads
    // are enough.
    return {getIntValue(map, prefix + ids[0]), getIntValue(map, prefix + ids[1])};
}

json::object& editMap(json::object& map, std::string_view key) {
    // Indexing inserts a null for a missing key, which then becomes an empty map, so even a lookup
    // through here adds the key. Use the returned reference before adding other keys to `map`, as
    // an insertion can move its values.
    json::value& value = map[key];
    if (value.is_null()) value.emplace_object();
    if (!value.is_object()) refuse(key, "a map");
    return value.get_object();
}

}  // namespace qorva::moves
