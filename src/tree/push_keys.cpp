#include "tree/push_keys.h"

#include <algorithm>
#include <string_view>

namespace qorva::tree {
namespace {

// In byte order, so that fixed-width numbers sort as text.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string digits(std::uint64_t number, std::size_t width) {
    std::string text(width, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, number /= kDigits.size()) {
        *digit = kDigits[number % kDigits.size()];
    }
    return text;
}

}  // namespace

std::string PushKeys::next(std::int64_t now) {
    now = std::max<std::int64_t>(now, 0);
    if (now > time_) {
        time_ = now;
        serial_ = random_() >> 1;  // Leaves room to count on.
    } else {
        ++serial_;
    }
    // The letter in front keeps a key from ever reading as a number.
    return "k" + digits(time_, 8) + digits(serial_, 11);
}

}  // namespace qorva::tree
