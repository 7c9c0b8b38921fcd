// Values as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tree/value.h"

namespace qorva::tree {

// Doubles are written in their shortest exact form and whole ones as whole numbers: 14 and 1.41, where
// boost::json::serialize writes 1.4E1 and 1.41E0.
std::string serialise(const Value& value);

// Nothing when the text is not JSON in UTF-8, or is nested far deeper than a tree can be.
std::optional<Value> parse(std::string_view text);

}  // namespace qorva::tree
