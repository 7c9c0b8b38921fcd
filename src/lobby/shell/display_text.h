#pragma once

#include <array>
#include <string>

#include "records/help_functions.h"

namespace qorva::lobby {

using HelpFunctions::len1;
using HelpFunctions::shortStr;

inline const std::string GRADE_BRONZE = "برونزى";
inline const std::string GRADE_SILVER = "فضى";
inline const std::string GRADE_GOLDEN = "ذهبى";
// The names of the grade classes, which are also those of the stake levels.
inline const std::array petgrades{GRADE_BRONZE, GRADE_SILVER, GRADE_GOLDEN};

std::string appVersionText();

}  // namespace qorva::lobby
