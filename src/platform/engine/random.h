#pragma once

#include <cstdint>
#include <random>

namespace qorva {

// A device's random generator: seeded by the operating system in the app, from a given seed in the simulator.
// Not for secrets. It is a standard uniform random bit generator.
class Random {
public:
    using result_type = std::mt19937_64::result_type;

    explicit Random(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t systemSeed() {
        std::random_device source;
        return std::uint64_t{source()} << 32 | source();
    }

    // 0 to count - 1.
    int below(int count) { return between(0, count - 1); }
    // Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    double real(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
    bool chance(double probability) { return real(0, 1) < probability; }

    template <class List>
    decltype(auto) pick(List& list) {
        return list[below(static_cast<int>(list.size()))];
    }

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace qorva
