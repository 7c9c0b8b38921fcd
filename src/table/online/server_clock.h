#pragma once

#include <cstdint>
#include <functional>

#include "platform/device.h"

namespace qorva::table {

// The server's time, on which every device counts the turns, however wrong its own clock is.
class ServerClock {
public:
    explicit ServerClock(Device& device) : device_(device), scope_(device.clock()) {}

    // Asks for the server's time until an answer comes, then calls `known`.
    void gettimesamp(std::function<void()> known);
    // Unix milliseconds.
    std::int64_t qtimestampnow() const { return device_.clock().unixMillis() + difstamp_; }

private:
    Device& device_;
    std::int64_t difstamp_ = 0;
    Scope scope_;
};

}  // namespace qorva::table
