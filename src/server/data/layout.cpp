#include "server/data/layout.h"

#include <algorithm>
#include <array>

namespace qorva::server {
namespace {

bool isInGame(const tree::Path& path) {
    return path.size() >= 4 && path[0] == "QorvaGame" && path[1] == "Games";
}

std::size_t depthFor(const tree::Path& path) {
    if (path.size() < 2 || path[0] != "QorvaGame") return 2;
    // A game is cut finely, so that a move stores neither the seats nor the chat again.
    if (isInGame(path) && (path[3] == "actions" || path[3] == "Messages")) return 5;
    return path[1] == "Games" || path[1] == "Notifications" ? 4 : 3;
}

}  // namespace

std::optional<std::size_t> recordDepth(const tree::Path& path) {
    const std::size_t depth = depthFor(path);
    return depth <= path.size() ? std::optional(depth) : std::nullopt;
}

bool holdsRecords(const tree::Path& path) {
    // These are the keys under which records lie deeper than under others.
    return std::ranges::all_of(std::array{"actions", "Games"},
                               [&](const char* key) { return recordDepth(path / key) == path.size() + 1; });
}

// What the referee reads on every move stays parsed, and so do the running games' entries, which it looks through
// at every request for a game.
bool isHot(const tree::Path& record) {
    if (record.size() == 3 && record[0] == "QorvaGame" && record[1] == "RunningGames") return true;
    return isInGame(record) && (record[3] == "actions" || record[3] == "players" || record[3] == "onlinestatus" ||
                                record[3] == "exitedPlayers");
}

std::span<const IndexedField> indexedFields() {
    static constexpr auto kFields = std::to_array<IndexedField>({
        {"Users", "coins"},
        {"Users", "coins_weekly"},
        {"Users", "coins_monthly"},
        {"QorvaGame/Users", "username"},
        {"QorvaGame/rooms", "full_grade"},
    });
    return kFields;
}

}  // namespace qorva::server
