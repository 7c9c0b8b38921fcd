// Values as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tree/value.h"

namespace qorva::tree {

// Doubles are written in their shortest exact form and whole ones as whole numbers: 14 and 1.41, where
// boost::json::serialize writes 1.4E1 and 1.41E0. A double beyond the 64-bit integers has an exponent (1e+19), so that
// it reads back as a double and not as a whole number out of range.
std::string serialise(const Value& value);

// Nothing when the text is not JSON in UTF-8, or is nested far deeper than a tree can be.
std::optional<Value> parse(std::string_view text);

// As parse, and tells whether a number in the text is one that a tree cannot keep as written: one that is not finite,
// or one written without fraction or exponent that lies beyond the signed 64-bit range. parse() reads those as the
// nearest double, or as infinite, which a tree keeps as nothing.
struct ParsedText {
    Value value;
    bool hasNumberOutOfRange = false;
};
std::optional<ParsedText> parseChecked(std::string_view text);

}  // namespace qorva::tree
