/*
 * Draws a key symbol by symbol from the environment's random source.
 */
#include "server/core/settings.h"

#include <string_view>

namespace qorva::server {

std::string Environment::randomKey(std::size_t length) const {
    constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The letters fill places 0 to 51 of kSymbols, so a first draw below 52 never gives a digit.
    constexpr std::size_t kLetters = 52;
    std::string key;
    while (key.size() < length) key += kSymbols[random() % (key.empty() ? kLetters : kSymbols.size())];
    return key;
}

}  // namespace qorva::server
