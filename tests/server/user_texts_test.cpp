// The app cuts a provider's name to what a record takes, and what it cuts is what the server takes.
#include "moves/user_texts.h"

#include <gtest/gtest.h>

namespace qorva::moves {
namespace {

// Takes a string_view because one character may be several bytes: "ع" 200 times is 200 characters
// but 400 bytes in UTF-8.
std::string repeated(std::string_view character, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += character;
    return text;
}

TEST(UserTexts, ANameIsCutAtACharactersEndToWhatTheServerTakes) {
    // The limit is 200 characters, not bytes. In the mixed case 199 letters leave room for one
    // emoji, which is kept whole with its four bytes, 203 bytes in all, and the second is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"Huda", "Huda"},
        {repeated("ع", 200), repeated("ع", 200)},
        {repeated("ع", 250), repeated("ع", 200)},
        {repeated("x", 199) + "😀😀", repeated("x", 199) + "😀"},
        {"", ""},
    };
    for (const auto& [name, cut] : cases) {
        EXPECT_EQ(cutName(name), cut) << name.size();
        EXPECT_EQ(brokenUserText("username", tree::Value(cutName(name).c_str())), std::nullopt) << name.size();
    }
    // One character over the limit is refused, not cut, so a name has to go through cutName before
    // it is sent.
    EXPECT_NE(brokenUserText("username", tree::Value(repeated("ع", 201).c_str())), std::nullopt);
    EXPECT_EQ(brokenUserText("photo", tree::Value(repeated("p", 1024).c_str())), std::nullopt);
    EXPECT_NE(brokenUserText("photo", tree::Value(repeated("p", 1025).c_str())), std::nullopt);
    EXPECT_EQ(brokenUserText("email", tree::Value(7)), std::nullopt) << "not one of the shown texts";
}

}  // namespace
}  // namespace qorva::moves
