#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qorva {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file, making its folder if need be. A kill at any moment leaves the old content or the new, and
// only the user can read it.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace qorva
