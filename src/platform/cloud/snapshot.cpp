#include "platform/cloud/snapshot.h"

#include <utility>

#include "tree/query.h"
#include "tree/value.h"

namespace qorva::cloud {

Snapshot::Snapshot(std::string key, Value value, std::string orderBy)
    : key_(std::move(key)), value_(std::make_shared<const Value>(std::move(value))), orderBy_(std::move(orderBy)) {}

const Value& Snapshot::value() const {
    static const Value absent;
    return value_ ? *value_ : absent;
}

Snapshot Snapshot::child(std::string_view path) const {
    const tree::Path below(path);
    return below.empty() ? *this : part(below.back(), &tree::at(value(), below));
}

std::vector<Snapshot> Snapshot::children() const {
    std::vector<Snapshot> ordered;
    for (tree::Child& each : tree::Query{.orderBy = orderBy_}.select(value())) {
        ordered.push_back(part(std::move(each.key), each.value));
    }
    return ordered;
}

std::size_t Snapshot::childrenCount() const {
    if (const auto* list = value().if_array()) return list->size();
    return value().is_object() ? value().get_object().size() : 0;
}

std::string Snapshot::text() const {
    return tree::asText(value()).value_or("");
}

std::optional<std::int64_t> Snapshot::integer() const {
    return tree::asInteger(value());
}

Snapshot Snapshot::part(std::string key, const Value* value) const {
    Snapshot part;
    part.key_ = std::move(key);
    part.value_ = {value_, value};
    return part;
}

}  // namespace qorva::cloud
