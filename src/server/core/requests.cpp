/*
 * Turns a client's request into a ReadRequest or WriteRequest, or throws a Refusal at the first
 * thing that is wrong. Paths are checked for empty keys, then for depth and bad keys, and each
 * value passes through editOf(), whether it is to be written or is a condition. Values are moved
 * out of the request, so a request can be turned into a write only once.
 */
#include "server/core/requests.h"

#include <algorithm>

#include "server/core/call.h"
#include "server/refusal.h"

namespace qorva::server {
namespace {

using tree::Path;
using tree::Value;

void require(bool condition, const char* message) {
    if (!condition) throw Refusal(Error::BadRequest, message);
}

Path checked(Path path) {
    require(path.isValid(), "the path is too deep or holds a bad key");
    return path;
}

// A path as the client wrote it, which names the node that it means or nothing.
Path pathFrom(std::string_view text) {
    require(tree::hasNoEmptyKeys(text), "the path has an empty key");
    return Path(text);
}

// A null that is present passes; only an absent key is refused. The key stays in the request, but
// its value is gone.
Value take(Value& request, std::string_view key) {
    Value* value = request.as_object().if_contains(key);
    require(value, "a value is missing");
    return std::move(*value);
}

Edit editOf(Path path, Value value, std::int64_t now) {
    tree::resolveTimestamps(value, now);
    tree::normalise(value);
    // Checked after the timestamps are resolved and the value is normalised, so it judges the
    // value in the form the edit carries. The path's length counts too: the same value may fit at
    // a short path and not at a longer one.
    require(tree::isStorable(value, path.size()), "the value is too deep or holds a bad key");
    require(!path.empty() || value.is_null() || value.is_structured(), "the root must be a map");
    return {checked(std::move(path)), std::move(value)};
}

std::vector<Edit> editsOfUpdate(const Path& path, Value values, std::int64_t now) {
    require(values.is_object(), "'values' must be a map");
    std::vector<Edit> edits;
    for (auto& entry : values.get_object()) {
        edits.push_back(editOf(path / pathFrom(entry.key()), std::move(entry.value()), now));
    }
    std::ranges::sort(edits, {}, &Edit::path);
    // Comparing neighbours is enough because sorting brings a node next to what lies beneath it:
    // of c, a/b and a, the pair a and a/b meets and is refused.
    const auto overlap = [](const Edit& a, const Edit& b) { return b.path.startsWith(a.path); };
    require(std::ranges::adjacent_find(edits, overlap) == edits.end(), "one path lies within another");
    return edits;
}

}  // namespace

ReadRequest readRequest(const Value& request) {
    auto query = tree::wire::queryOf(request);
    require(query.has_value(), "the query is malformed");
    // Anything but an explicit false, an absent key included, asks for the value.
    return {checked(pathFrom(requiredText(request, "path"))), std::move(*query),
            tree::child(request, "initial") != false};
}

void limitParts(const Session& session, std::size_t parts, const Limits& limits) {
    // The limit itself is allowed: with 64, a write of 64 parts passes and one of 65 is refused.
    if (parts > limits.partsOfWrite && !session.identity.privileged) {
        throw Refusal(Error::TooBig, "too many paths or records in one write");
    }
}

WriteRequest writeRequest(Value& request, const Session& session, const Limits& limits, std::int64_t now) {
    const Path path = checked(pathFrom(requiredText(request, "path")));
    const Value& op = tree::child(request, "op");
    WriteRequest write;
    if (op == "update") {
        const auto conditions = tree::children(tree::child(request, "expect"));
        // Before any is built: each holds a copy of the path.
        limitParts(session, tree::children(tree::child(request, "values")).size() + conditions.size(), limits);
        write.edits = editsOfUpdate(path, take(request, "values"), now);
        // Conditions, unlike edits, may lie within one another. They still point into the request,
        // which is sound because only "values" has been taken from it.
        for (const tree::Child& each : conditions) {
            write.conditions.push_back(editOf(path / pathFrom(each.key), *each.value, now));
        }
    } else {
        write.edits.push_back(editOf(path, take(request, "value"), now));
    }
    if (op == "cas") write.expected.emplace(tree::normalised(take(request, "expected")));

    if (const Value& number = tree::child(request, "write"); !number.is_null()) {
        require(number.is_int64() && !session.client.empty(), "'write' must be a whole number");
        // The user comes from the session, not from the request, so a client cannot name another
        // user's receipts. Without "settled" the 0 lets Receipts::issue() drop no receipt numbered
        // above 0.
        write.number = {session.client, session.identity.uid, number.get_int64(),
                        tree::asInteger(tree::child(request, "settled")).value_or(0)};
    }
    return write;
}

}  // namespace qorva::server
