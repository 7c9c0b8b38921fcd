/*
 * Builds the requests of the protocol as JSON objects and reads queries, errors and changes back
 * out of messages. Requests start from an operation and mostly a path, and helpers add further
 * fields. queryOf is the counterpart of withQuery but checks what it reads, so that a Query it
 * returns has a valid field to order by wherever it has bounds.
 */
#include "tree/wire.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qorva::tree::wire {
namespace {

using ErrorName = std::pair<Error, std::string_view>;

// Serves both directions. Every Error needs a row here, because nameOf uses what it finds without
// checking for the end.
constexpr auto kErrorNames = std::to_array<ErrorName>({
    {Error::BadRequest, "bad-request"},
    {Error::PermissionDenied, "permission-denied"},
    {Error::Conflict, "conflict"},
    {Error::Overtaken, "overtaken"},
    {Error::TooBig, "too-big"},
    {Error::RateLimited, "rate-limited"},
    {Error::Unavailable, "unavailable"},
    {Error::InvalidToken, "invalid-token"},
    {Error::InvalidCredential, "invalid-credential"},
    {Error::ProviderNotConfigured, "provider-not-configured"},
    {Error::ProviderAlreadyLinked, "provider-already-linked"},
    {Error::EmailInUse, "email-in-use"},
    {Error::CredentialInUse, "credential-in-use"},
});

Object request(std::string_view op, const Path& path) {
    return {{"op", op}, {"path", path.text()}};
}

// Takes and returns the object by value so that calls can be nested, as compareAndSet does.
// emplace leaves a key that is already there unchanged.
Object withField(Object request, std::string_view key, Value value) {
    request.emplace(key, std::move(value));
    return request;
}

// Unset parts are left out and not sent as null, since queryOf takes a null bound as a real bound.
Object withQuery(Object request, const Query& query) {
    if (!query.orderBy.empty()) request["orderBy"] = query.orderBy;
    if (query.startAt) request["startAt"] = *query.startAt;
    if (query.endAt) request["endAt"] = *query.endAt;
    if (query.last) request["last"] = *query.last;
    return request;
}

}  // namespace

std::string_view nameOf(Error error) {
    return std::ranges::find(kErrorNames, error, &ErrorName::first)->second;
}

std::optional<Error> errorOf(const Value& answer) {
    // A missing "error" reads as null, for which asText gives nothing, and that means success.
    const auto name = asText(child(answer, "error"));
    if (!name) return std::nullopt;
    const auto known = std::ranges::find(kErrorNames, *name, &ErrorName::second);
    return known == kErrorNames.end() ? Error::Unavailable : known->first;
}

Object hello(std::string_view client) {
    return {{"op", "hello"}, {"version", kVersion}, {"client", client}};
}

Object auth(std::string_view token) {
    return {{"op", "auth"}, {"token", token}};
}

Object get(const Path& path, const Query& query) {
    return withQuery(request("get", path), query);
}

Object listen(const Path& path, const Query& query) {
    return withQuery(request("listen", path), query);
}

Object unlisten(std::int64_t listener) {
    return {{"op", "unlisten"}, {"listener", listener}};
}

Object set(const Path& path, Value value) {
    return withField(request("set", path), "value", std::move(value));
}

Object update(const Path& path, Object values) {
    return withField(request("update", path), "values", std::move(values));
}

Object compareAndSet(const Path& path, Value expected, Value value) {
    return withField(withField(request("cas", path), "expected", std::move(expected)), "value", std::move(value));
}

std::optional<Query> queryOf(const Value& request) {
    const Object* fields = request.if_object();
    if (!fields) return std::nullopt;
    Query query;
    if (const Value* orderBy = fields->if_contains("orderBy")) {
        const std::string text = asText(*orderBy).value_or("");
        const Path field(text);
        // The raw text is checked as well, because Path has already dropped empty parts: "a//b"
        // would pass as "a/b". Null, a map or a list was read as "" and fails as an empty path.
        if (field.empty() || !field.isValid() || !hasNoEmptyKeys(text)) return std::nullopt;
        query.orderBy = field.text();
    }
    for (const auto& [key, bound] : {std::pair{"startAt", &query.startAt}, std::pair{"endAt", &query.endAt}}) {
        const Value* value = fields->if_contains(key);
        if (!value) continue;
        // Maps and lists all compare alike, so they cannot serve as bounds. The test on orderBy
        // relies on that field having been read above.
        if (value->is_structured() || query.orderBy.empty()) return std::nullopt;
        // The copy uses the default storage, so the query does not depend on the request's memory.
        // Normalising makes a bound of 5.0 the integer 5, as in the tree.
        bound->emplace(normalised(Value(*value, boost::json::storage_ptr())));
    }
    if (const Value* last = fields->if_contains("last")) {
        // One test refuses 0, negative numbers and whatever is no whole number, such as 0.5, so
        // the conversion to an unsigned count cannot wrap. The text "5" is accepted as 5.
        if (asInteger(*last).value_or(0) < 1) return std::nullopt;
        query.last = *asInteger(*last);
    }
    return query;
}

void applyChanges(Value& node, const Value& changes) {
    // Each key is read as a path and null removes: {"a/b":1,"c":null} turns {"c":2} into
    // {"a":{"b":1}}. An empty key is the root and replaces the whole node. Changes apply in the
    // order they stand, which matters when one lies below another.
    for (const Child& change : children(changes)) setAt(node, change.key, *change.value);
}

}  // namespace qorva::tree::wire
