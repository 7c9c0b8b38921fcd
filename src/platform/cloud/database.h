// One instance of the realtime database. It connects at its first use and from then on stays connected by itself.
#pragma once

#include <string_view>

#include "platform/cloud/reference.h"

namespace qorva::cloud {

// Two nodes that the client keeps itself; they are read and listened to like any other.
// Server time minus device time in milliseconds. A read waits for the connection, and fails if none comes.
inline constexpr std::string_view kServerTimeOffset = ".info/serverTimeOffset";
// Whether the server answers right now.
inline constexpr std::string_view kConnected = ".info/connected";

class Database {
public:
    Reference reference(std::string_view path = {}) { return {*this, path}; }
};

}  // namespace qorva::cloud
