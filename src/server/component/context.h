// What all parts of the component work with.
#pragma once

#include <cstdint>
#include <string>

#include "server/client/instances.h"
#include "server/core/settings.h"

namespace qorva::server {

inline constexpr std::int64_t kSecond = 1000;
inline constexpr std::int64_t kMinute = 60 * kSecond;

// What the operator may set.
struct ComponentSettings {
    // How far apart a running game is looked at: one in which nothing moved from one look to the next, while the
    // server ran, is its absent people's leave.
    std::int64_t lookEvery = 15 * kMinute;
};

struct Context {
    Instances& instances;
    PrivilegedClient& database;  // The default instance.
    Environment environment;
    ComponentSettings settings;
    bool inMaintenance = false;
    // When this component began: a game that has not moved since stood still while the server was down.
    std::int64_t startedAt = 0;

    std::int64_t now() const { return environment.now(); }
    std::string newId() const { return environment.randomKey(20); }
};

}  // namespace qorva::server
