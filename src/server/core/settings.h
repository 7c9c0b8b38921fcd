// What a core is made with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/core/rate_limit.h"

namespace qorva::server {

// A rate of 0 is no limit.
struct Limits {
    std::size_t messageBytes = 256 << 10;
    std::size_t recordBytes = 32 << 10;
    std::size_t readBytes = 4 << 20;
    std::size_t unsentBytes = 8 << 20;
    std::size_t uncommittedBytes = 64 << 20;
    std::size_t listenersPerConnection = 64;
    std::size_t partsOfWrite = 64;
    std::int64_t silenceMs = 60'000;
    double bytesPerSecond = 1 << 20;       // Of one connection: what it sends, and what the server reads for it.
    double guestsPerHour = 120;            // From one address.
    double roomGuessesPerMinute = 60;      // By one user.
    double addedBytesPerHour = 1 << 20;    // By how much one user's writes, moves aside, make the data grow.
    std::size_t untoldSignOuts = 100'000;  // Users whose sign-out another instance's process has not heard of yet.

    Rate traffic() const { return {bytesPerSecond, 1000}; }
    Rate growth() const { return {addedBytesPerHour, 3'600'000}; }
    Rate guesses() const { return {roomGuessesPerMinute, 60'000}; }
    // Connections and guests are free to make, so an address has only the shares of so many.
    Rate trafficOfAddress() const { return {16 * bytesPerSecond, 1000}; }
    Rate growthOfAddress() const { return {64 * addedBytesPerHour, 3'600'000}; }
    // Many players of one mobile network can share an address, and must not use up each other's tries.
    Rate guessesOfAddress() const { return {16 * roomGuessesPerMinute, 60'000}; }
};

// The default instance and the game instances, over which the matchmaker spreads the games. A process serves its
// instances on as many threads as it has processors, so there are more of them than most machines have.
inline std::vector<std::string> standardInstances() {
    constexpr int kGameInstances = 16;
    std::vector<std::string> names{"default"};
    for (int number = 1; number <= kGameInstances; ++number) names.push_back("games" + std::to_string(number));
    return names;
}

struct CoreSettings {
    std::string secret;  // Signs the tokens.
    std::vector<std::string> instances = standardInstances();
    Limits limits;
    // Other processes host instances (--remote): the default instance's core keeps each sign-out until the process
    // has told them all (Accounts::untold).
    bool tellsOtherProcesses = false;
};

// All that a core knows of the world outside.
struct Environment {
    std::function<std::int64_t()> now;  // Unix milliseconds.
    std::function<std::uint64_t()> random;

    // Letters and digits, beginning with a letter.
    std::string randomKey(std::size_t length) const;
};

}  // namespace qorva::server
