// The messages of the wire protocol (docs/protocol.md) that concern the tree, and its errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tree/path.h"
#include "tree/query.h"
#include "tree/value.h"

namespace qorva::tree::wire {

constexpr int kVersion = 1;
constexpr std::uint16_t kDefaultPort = 47810;
constexpr std::string_view kDefaultInstance = "default";

enum class Error {
    BadRequest,
    PermissionDenied,
    Conflict,
    Overtaken,
    TooBig,
    RateLimited,
    Unavailable,
    InvalidToken,
    InvalidCredential,
    ProviderNotConfigured,
    ProviderAlreadyLinked,
    EmailInUse,
    CredentialInUse,
};

std::string_view nameOf(Error error);
// The error of an answer; nothing when it reports success. An unknown name reads as Unavailable.
std::optional<Error> errorOf(const Value& answer);

// Requests. The sender adds "id", and to a write "write" and "settled".
Object hello(std::string_view client);
Object auth(std::string_view token);
Object get(const Path& path, const Query& query = {});
Object listen(const Path& path, const Query& query = {});
Object unlisten(std::int64_t listener);
Object set(const Path& path, Value value);
// Each key of `values` is a path below `path`.
Object update(const Path& path, Object values);
Object compareAndSet(const Path& path, Value expected, Value value);

// The query of a "get" or "listen"; nothing when it is malformed.
std::optional<Query> queryOf(const Value& request);

// Brings a listener's copy of its node up to date with the "changes" of an event.
void applyChanges(Value& node, const Value& changes);

}  // namespace qorva::tree::wire
