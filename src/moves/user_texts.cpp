/*
 * Judges and shortens the texts that a user's record shows to others. Name lengths are counted in
 * characters, by leaving out UTF-8 continuation bytes, and picture lengths in plain bytes.
 */
#include "moves/user_texts.h"

#include <algorithm>

namespace qorva::moves {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t characters(std::string_view utf8) {
    // "é" is two bytes, of which one continues, so it counts as 1.
    return utf8.size() - std::ranges::count_if(utf8, continuesCharacter);
}

}  // namespace

std::optional<std::string> brokenUserText(std::string_view key, const tree::Value& value) {
    const bool isName = key == "username";
    if (!isName && key != "photo" && key != "bigPhoto") return std::nullopt;
    const std::string rule = isName ? "a user's name is a text of at most " +
                                          std::to_string(UserTexts::kMostNameCharacters) + " characters, with no NUL"
                                    : "a user's picture is a text of at most " +
                                          std::to_string(UserTexts::kMostPhotoBytes) + " bytes, with no NUL";
    // A value that is no text at all breaks the same rule as one that is too long.
    const auto* text = value.if_string();
    if (text == nullptr || text->find('\0') != std::string_view::npos) return rule;
    const bool fits =
        isName ? characters(*text) <= UserTexts::kMostNameCharacters : text->size() <= UserTexts::kMostPhotoBytes;
    return fits ? std::nullopt : std::optional(rule);
}

std::string cutName(std::string_view name) {
    std::size_t end = 0;
    for (std::size_t kept = 0; end < name.size(); ++end) {
        // Only a character's first byte raises the count, so the 201st one stops the loop with the
        // 200th character whole.
        if (!continuesCharacter(name[end]) && kept++ == UserTexts::kMostNameCharacters) break;
    }
    return std::string(name.substr(0, end));
}

}  // namespace qorva::moves
