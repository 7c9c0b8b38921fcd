// Small helpers for the figures that the benchmarks print.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "tree/value.h"

namespace qorva::load {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double rounded(double figure, int decimals = 2) {
    const double scale = std::pow(10.0, decimals);
    return std::round(figure * scale) / scale;
}

inline double ratio(const tree::Object& figures, const tree::Object& base, const char* key) {
    return rounded(figures.at(key).as_double() / base.at(key).as_double());
}

inline double percentile(std::vector<double>& samples, double share) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(samples.size()) * share);
    std::ranges::nth_element(samples, at);
    return *at;
}

}  // namespace qorva::load
