/*
 * Splits text at slashes into keys, joins keys back into text, and decides which keys are valid
 * and how they sort. Building a path accepts bytes of every kind and drops empty parts, so
 * validity is a separate question, and hasNoEmptyKeys has to see the text as it was before the
 * split.
 */
#include "tree/path.h"

#include <algorithm>

namespace qorva::tree {
namespace {

bool isForbidden(char byte) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // beyond ASCII would be refused.
    return byte == '/' || byte == '.' || byte == '\x7f' || static_cast<unsigned char>(byte) < 0x20;
}

bool isWholeNumber(std::string_view key) {
    if (key.empty() || (key.front() == '0' && key.size() > 1)) return false;
    return std::ranges::all_of(key, [](char byte) { return byte >= '0' && byte <= '9'; });
}

}  // namespace

bool isValidKey(std::string_view key) {
    return !key.empty() && key.size() <= kMaxKeyBytes && std::ranges::none_of(key, isForbidden);
}

bool hasNoEmptyKeys(std::string_view text) {
    return text.empty() || (text.front() != '/' && text.back() != '/' && text.find("//") == std::string_view::npos);
}

std::string safeKey(std::string_view text) {
    // The cut steps back while the first byte left out continues a character: 255 ASCII letters
    // and a two-byte character make 257 bytes, so 256 becomes 255.
    std::size_t length = std::min(text.size(), kMaxKeyBytes);
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) --length;
    std::string key(text.substr(0, length));
    std::ranges::replace_if(key, isForbidden, '_');
    return key.empty() ? "_" : key;
}

bool keyLess(std::string_view a, std::string_view b) {
    const bool aIsNumber = isWholeNumber(a);
    if (aIsNumber != isWholeNumber(b)) return aIsNumber;
    // With no leading zeros the longer number is the greater: "9" precedes "10", and no conversion
    // can overflow.
    if (aIsNumber && a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

Path::Path(std::string_view text) {
    keys_.reserve(text.empty() ? 0 : std::ranges::count(text, '/') + 1);
    while (!text.empty()) {
        const std::size_t length = std::min(text.find('/'), text.size());
        if (length > 0) keys_.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

bool Path::isValid() const {
    return size() <= kMaxDepth && std::ranges::all_of(keys_, isValidKey);
}

Path Path::first(std::size_t count) const {
    Path path;
    path.keys_.assign(begin(), begin() + std::min(count, size()));
    return path;
}

Path Path::after(std::size_t count) const {
    Path path;
    path.keys_.assign(begin() + std::min(count, size()), end());
    return path;
}

bool Path::startsWith(const Path& ancestor) const {
    // The size test comes first, as std::equal would read past the end of a shorter path.
    return ancestor.size() <= size() && std::equal(ancestor.begin(), ancestor.end(), begin());
}

std::string Path::text() const {
    std::string text;
    for (const std::string& key : keys_) {
        if (!text.empty()) text += '/';
        text += key;
    }
    return text;
}

Path operator/(Path path, const Path& below) {
    path.keys_.insert(path.keys_.end(), below.begin(), below.end());
    return path;
}

}  // namespace qorva::tree
