// What all parts of the component work with.
#pragma once

#include <cstdint>
#include <string>

#include "server/client/instances.h"
#include "server/core/settings.h"

namespace qorva::server {

inline constexpr std::int64_t kSecond = 1000;
inline constexpr std::int64_t kMinute = 60 * kSecond;

struct Context {
    Instances& instances;
    PrivilegedClient& database;  // The default instance.
    Environment environment;
    bool inMaintenance = false;

    std::int64_t now() const { return environment.now(); }
    std::string newId() const { return environment.randomKey(20); }
};

}  // namespace qorva::server
