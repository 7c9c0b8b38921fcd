// The server's clock as this device can best tell it from the round trips it has seen.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/clock.h"

namespace qorva::cloud {

class ServerTime {
public:
    explicit ServerTime(const Clock& clock) : clock_(clock), origin_(static_cast<double>(clock.unixMillis()) - elapsed()) {}

    // An answer stamped `serverMillis` has just arrived for a request sent `seconds` ago. The quickest round trip
    // leaves the least doubt, so it stands until a later one contradicts it.
    void sample(std::int64_t serverMillis, double seconds) {
        const double doubt = seconds * 1000 / 2;
        const double origin = static_cast<double>(serverMillis) + doubt - elapsed();
        if (doubt > doubt_ && std::abs(origin - origin_) <= doubt + doubt_ + 1) return;
        origin_ = origin;
        doubt_ = doubt;
    }

    // Unix milliseconds; the device's own until the first sample.
    std::int64_t now() const { return std::llround(origin_ + elapsed()); }
    std::int64_t offset() const { return now() - clock_.unixMillis(); }

private:
    double elapsed() const { return clock_.time(TimeBase::Real) * 1000; }

    const Clock& clock_;
    double origin_;
    double doubt_ = std::numeric_limits<double>::infinity();
};

}  // namespace qorva::cloud
