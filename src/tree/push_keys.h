// Makes keys for new children that sort by the time they were made, so that a list grows at its end without any
// two writers choosing the same key.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace qorva::tree {

class PushKeys {
public:
    explicit PushKeys(std::uint64_t seed) : random_(seed) {}

    // `now` is the server's time in Unix milliseconds. Each key sorts after the last, even if time steps back.
    std::string next(std::int64_t now);

    // The time that a key of this form was made at; none for a key of another form.
    static std::optional<std::int64_t> timeOf(std::string_view key);

private:
    std::mt19937_64 random_;
    std::int64_t time_ = -1;
    std::uint64_t serial_ = 0;
};

}  // namespace qorva::tree
