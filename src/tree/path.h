// Keys, their order, and the paths that name a node of the tree.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qorva::tree {

constexpr std::size_t kMaxKeyBytes = 256;
// How far below the root a value may lie.
constexpr std::size_t kMaxDepth = 32;

// A key is 1 to kMaxKeyBytes bytes without "/", "." and control characters.
bool isValidKey(std::string_view key);

// Any UTF-8 text as a valid key: what a key cannot hold becomes "_", and a long text is cut between characters.
std::string safeKey(std::string_view text);

// Whether a path's text has no empty part: it is "", the root, or keys joined by single "/"s. What comes from outside
// must be so, since Path reads "a//b/" as "a/b".
bool hasNoEmptyKeys(std::string_view text);

// Key order: whole numbers come first, by value; all other keys follow, byte by byte.
bool keyLess(std::string_view a, std::string_view b);

class Path {
public:
    Path() = default;
    // Splits at "/" and skips empty parts, so "", "/" and "//" are all the root.
    Path(std::string_view text);
    Path(const std::string& text) : Path(std::string_view(text)) {}
    Path(const char* text) : Path(std::string_view(text)) {}

    bool isValid() const;
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    const std::string& operator[](std::size_t index) const { return keys_[index]; }
    const std::string& back() const { return keys_.back(); }
    auto begin() const { return keys_.begin(); }
    auto end() const { return keys_.end(); }

    Path first(std::size_t count) const;
    Path after(std::size_t count) const;
    Path parent() const { return first(empty() ? 0 : size() - 1); }
    // Whether this is `ancestor` or lies below it.
    bool startsWith(const Path& ancestor) const;
    std::string text() const;

    friend Path operator/(Path path, const Path& below);
    friend auto operator<=>(const Path&, const Path&) = default;

private:
    std::vector<std::string> keys_;
};

}  // namespace qorva::tree
