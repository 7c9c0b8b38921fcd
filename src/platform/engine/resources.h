#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The packaged pictures and sounds of assets/resources, named by path without the file ending ("cards/sa").
// A name is only ever looked up in the list of what is packaged, so one from another player can open nothing else.
namespace qorva::resources {

// Opens the package that is installed beside the program; false if it is not there.
bool mount();

// The Qt resource file behind a name.
std::optional<QString> locate(std::string_view path);
bool exists(std::string_view path);
// The names directly in a folder ("emojis2" or "emojis2/"), without the folder, numbers in their natural order.
std::vector<std::string> list(std::string_view folder);

}  // namespace qorva::resources
