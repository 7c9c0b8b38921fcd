#include "tree/push_keys.h"

#include <algorithm>
#include <string_view>

namespace qorva::tree {
namespace {

// In byte order, so that fixed-width numbers sort as text.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTimeDigits = 8;
constexpr std::size_t kSerialDigits = 11;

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
    return "k" + digits(time_, kTimeDigits) + digits(serial_, kSerialDigits);
}

std::optional<std::int64_t> PushKeys::timeOf(std::string_view key) {
    if (key.size() != 1 + kTimeDigits + kSerialDigits || key.front() != 'k') return std::nullopt;
    std::int64_t time = 0;
    for (std::size_t index = 1; index < key.size(); ++index) {
        const std::size_t digit = kDigits.find(key[index]);
        if (digit == std::string_view::npos) return std::nullopt;
        if (index <= kTimeDigits) time = time * static_cast<std::int64_t>(kDigits.size()) + digit;
    }
    return time;
}

}  // namespace qorva::tree
