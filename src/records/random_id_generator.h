/*
 * Builds an identifier by drawing each symbol independently from the front part of one shared
 * alphabet, as many symbols of it as the base says.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/random.h"

// Short random identifiers, such as a private room's code.
namespace qorva::RandomIdGenerator {

// The order matters: base 10 draws from the digits alone, and base 36 adds the lower-case letters.
inline constexpr std::string_view _base62chars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline std::string draw(Random& random, int base, int length) {
    std::string id(length, ' ');
    for (char& symbol : id) symbol = _base62chars[random.below(base)];
    return id;
}

inline std::string GetBase10(Random& random, int length) {
    return draw(random, 10, length);
}

inline std::string GetBase36(Random& random, int length) {
    return draw(random, 36, length);
}

inline std::string GetBase62(Random& random, int length) {
    return draw(random, 62, length);
}

}  // namespace qorva::RandomIdGenerator
