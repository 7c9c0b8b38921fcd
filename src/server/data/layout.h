// How the tree is cut into records, the units that are stored, indexed and judged by the access rules.
// A plain value that stands higher up than a record would is a record by itself.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tree/path.h"

namespace qorva::server {

// How many keys of `path` name the record it lies in; nothing when the path ends above the records.
std::optional<std::size_t> recordDepth(const tree::Path& path);

// Whether every child of the node is exactly one record.
bool holdsRecords(const tree::Path& path);

// Whether the record is read at every move of a game or every request for one, and so worth keeping parsed.
bool isHot(const tree::Path& record);

struct IndexedField {
    std::string_view collection;
    std::string_view field;
};
std::span<const IndexedField> indexedFields();

// On the default instance, for each running game: {"server": instance name, "seats": {user id: true}}. The server
// component keeps it, so that no access check has to ask the game's own instance.
inline tree::Path runningGames() {
    return tree::Path("QorvaGame/RunningGames");
}
inline tree::Path runningGame(const std::string& gameId) {
    return runningGames() / gameId;
}

}  // namespace qorva::server
