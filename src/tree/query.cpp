/*
 * Picks children in a fixed sequence: sort by key, drop what is out of bounds, sort by value, cut
 * from the front. The bounds and the second sort share compareValues, so they agree on the order.
 * What select returns points into the node, which must outlive it, while apply copies.
 */
#include "tree/query.h"

#include <algorithm>

namespace qorva::tree {
namespace {

// The order of the enumerators is the order of values of different kinds.
enum class Rank { Absent, Flag, Number, Text, Structure };

Rank rankOf(const Value& value) {
    if (value.is_null()) return Rank::Absent;
    if (value.is_bool()) return Rank::Flag;
    if (value.is_number()) return Rank::Number;
    return value.is_string() ? Rank::Text : Rank::Structure;
}

// Wide enough to hold every 64-bit integer and every double exactly.
long double exact(const Value& number) {
    return number.is_int64() ? static_cast<long double>(number.get_int64()) : number.to_number<double>();
}

}  // namespace

std::weak_ordering compareValues(const Value& a, const Value& b) {
    if (a.is_int64() && b.is_int64()) return a.get_int64() <=> b.get_int64();
    if (rankOf(a) != rankOf(b)) return rankOf(a) <=> rankOf(b);
    switch (rankOf(a)) {
        case Rank::Flag: return a.get_bool() <=> b.get_bool();
        case Rank::Number: return std::weak_order(exact(a), exact(b));
        case Rank::Text: return std::string_view(a.get_string()) <=> std::string_view(b.get_string());
        default: return std::weak_ordering::equivalent;
    }
}

bool Query::admits(const Value& orderedBy) const {
    return (!startAt || std::is_gteq(compareValues(orderedBy, *startAt))) &&
           (!endAt || std::is_lteq(compareValues(orderedBy, *endAt)));
}

std::vector<Child> Query::select(const Value& node) const {
    std::vector<Child> picked = children(node);
    std::ranges::sort(picked, keyLess, &Child::key);
    if (const Path field(orderBy); !field.empty()) {
        // A child without the field counts as null, below all else: endAt = 5 alone keeps it,
        // startAt = 0 drops it.
        std::erase_if(picked, [&](const Child& each) { return !admits(at(*each.value, field)); });
        // Has to be stable, so that ties stay in key order.
        std::ranges::stable_sort(picked, [&](const Child& a, const Child& b) {
            return std::is_lt(compareValues(at(*a.value, field), at(*b.value, field)));
        });
    }
    if (last && picked.size() > *last) picked.erase(picked.begin(), picked.end() - *last);
    return picked;
}

Value Query::apply(const Value& node) const {
    if (selectsAll()) return node;
    Object picked;
    for (const Child& each : select(node)) picked.emplace(each.key, *each.value);
    // Restores key order. With last = 2, ["a","b","c"] gives {"1":"b","2":"c"}, which stays a map
    // because its keys do not start at 0.
    return normalised(std::move(picked));
}

}  // namespace qorva::tree
