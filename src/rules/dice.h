#pragma once

#include <concepts>
#include <functional>
#include <random>
#include <utility>

namespace qorva::rules {

// The chance in a shuffle or a computer's choice. Any standard generator converts to it, and must outlive it.
class Dice {
public:
    template <std::uniform_random_bit_generator Generator>
    Dice(Generator& generator)
        : below_([&generator](int count) { return std::uniform_int_distribution(0, count - 1)(generator); }) {}

    explicit Dice(std::function<int(int count)> below) : below_(std::move(below)) {}

    // 0 to count - 1.
    int below(int count) const { return below_(count); }

private:
    std::function<int(int)> below_;
};

}  // namespace qorva::rules
