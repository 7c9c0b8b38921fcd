// The texts of a user's record that other players' apps show, as the app writes them: the name, at most as long as
// the name field takes it, and the picture, an address or the number of a built-in avatar, at most as long as a seat
// shows it. The server takes no other value for them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tree/value.h"

namespace qorva::moves {

struct UserTexts {
    // Characters, as the name field counts them at most.
    static constexpr std::size_t kMostNameCharacters = 200;
    static constexpr std::size_t kMostPhotoBytes = 1024;
};

// The rule that `value`, written as the record's `key`, breaks; none for a fit value and for a key that is none of
// "username", "photo" and "bigPhoto".
std::optional<std::string> brokenUserText(std::string_view key, const tree::Value& value);

// The name cut to the most characters that a record takes, at a character's end.
std::string cutName(std::string_view name);

}  // namespace qorva::moves
