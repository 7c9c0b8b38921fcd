// The server's clock as this device can best tell it from the round trips it has seen.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/clock.h"

namespace qorva::cloud {

class ServerTime {
public:
    explicit ServerTime(const Clock& clock) : clock_(clock) {}

    // An answer stamped `serverMillis` has just arrived for a request sent `seconds` ago. The quickest round trip
    // leaves the least doubt, so it stands until a later one contradicts it.
    void sample(std::int64_t serverMillis, double seconds) {
        const double doubt = seconds * 1000 / 2;
        const std::int64_t offset = serverMillis + std::llround(doubt) - clock_.unixMillis();
        if (doubt > doubt_ && std::abs(static_cast<double>(offset - offset_)) <= doubt + doubt_) return;
        offset_ = offset;
        doubt_ = doubt;
    }

    // Both in milliseconds. Until the first sample the device's own time has to do.
    std::int64_t offset() const { return offset_; }
    std::int64_t now() const { return clock_.unixMillis() + offset_; }

private:
    const Clock& clock_;
    std::int64_t offset_ = 0;
    double doubt_ = std::numeric_limits<double>::infinity();
};

}  // namespace qorva::cloud
