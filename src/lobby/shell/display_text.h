#pragma once

#include <array>
#include <string>

namespace qorva::lobby {

// How many characters of a player's name are shown.
inline constexpr int len1 = 10;

inline const std::string GRADE_BRONZE = "برونزى";
inline const std::string GRADE_SILVER = "فضى";
inline const std::string GRADE_GOLDEN = "ذهبى";
// The names of the grade classes, which are also those of the stake levels.
inline const std::array petgrades{GRADE_BRONZE, GRADE_SILVER, GRADE_GOLDEN};

// A longer text is cut and ends in a dot.
std::string shortStr(const std::string& str0, int characters = len1);

std::string appVersionText();

}  // namespace qorva::lobby
