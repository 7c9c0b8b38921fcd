#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qorva {

// A record's text, which is absent until something sets it. An absent text reads as the empty one, but equals
// only another absent text.
class Text {
public:
    Text() = default;
    Text(std::nullopt_t) {}
    Text(std::string text) : text_(std::move(text)), present_(true) {}
    Text(std::string_view text) : Text(std::string(text)) {}
    Text(const char* text) : Text(std::string(text)) {}
    Text(const std::optional<std::string>& text) : text_(text.value_or("")), present_(text.has_value()) {}

    bool present() const { return present_; }
    // Absent, or present with nothing in it.
    bool empty() const { return text_.empty(); }
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

    bool operator==(const Text&) const = default;
    bool operator==(const std::string& other) const { return present_ && text_ == other; }
    bool operator==(const char* other) const { return present_ && text_ == other; }
    friend std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.text_; }

private:
    std::string text_;
    bool present_ = false;
};

}  // namespace qorva
