/*
 * Sets out, node by node, who may read and write the tree. Access looks up the first pattern that
 * fits the start of a path, with a star for any one key, and asks that rule's conditions; a
 * privileged identity passes without them. A path that no pattern fits, or one shorter than its
 * pattern, has no rule, so ordinary users can neither read it as a node nor write there.
 */
#include "server/access/access_table.h"

#include "server/access/conditions.h"

namespace qorva::server {

// Built once, on the first call, and kept, so pointers to its rules stay valid. A rule without
// mayWrite refuses ordinary writes. Where mayRead fails, publicFields still shows signed-in users
// the named fields, and writtenUnseen lets a write aim at a node that does not exist yet. A listed
// rule opens its parent to queries, which judge what is visible of each child.
std::span<const Rule> accessTable() {
    using namespace conditions;
    // clang-format off
    static const std::vector<Rule> table{
        {.pattern = "min-versions",                .mayRead = anyone},
        {.pattern = "Maintance",                   .mayRead = anyone},
        {.pattern = "consts",                      .mayRead = anyone},
        {.pattern = "OnlineMenu/*",                .mayRead = nobody,           .mayWrite = removes,
         .writtenUnseen = true},
        {.pattern = "Users/*",                     .mayRead = owner,            .mayWrite = keepsServerFigures,
         .publicFields = {"username", "photo", "bigPhoto", "id", "coins", "coins_weekly", "coins_monthly"},
         .listed = true, .refereed = true},
        {.pattern = "QorvaGame/Games/*",           .mayRead = seatedOrAbsent,   .mayWrite = playsOrCreatesRoomsGame,
         .refereed = true},
        {.pattern = "QorvaGame/WaitingPlayers/*",  .mayRead = nobody,           .mayWrite = asksInOwnName,
         .writtenUnseen = true, .refereed = true},
        {.pattern = "QorvaGame/GamesPending/*",    .mayRead = owner,            .mayWrite = removes},
        {.pattern = "QorvaGame/RoomsPending/*",    .mayRead = owner,            .mayWrite = removes},
        {.pattern = "QorvaGame/SocialRooms/*",     .mayRead = seatedOrAbsent,   .mayWrite = leavesSocialRoom},
        {.pattern = "QorvaGame/PrivateRooms/*",    .mayRead = signedIn,         .mayWrite = movesOwnSeatOrReorders,
         .isGuess = outsidePrivateRoom, .refereed = true},
        {.pattern = "QorvaGame/Scoring/*",         .mayRead = seatedInRunning,  .mayWrite = anyChange},
        {.pattern = "QorvaGame/rooms/*",           .mayRead = memberOrOpenRoom, .mayWrite = keepsSharedRoom,
         .listed = true, .refereed = true},
        {.pattern = "QorvaGame/RoomPending/*",     .mayRead = owner,            .mayWrite = namesOneRoom},
        {.pattern = "QorvaGame/MyRooms/*",         .mayRead = owner,            .mayWrite = listsRoomsByTheirIds},
        {.pattern = "QorvaGame/Notifications/*/*", .mayRead = receiver,         .mayWrite = invitesOrDiscards,
         .listed = true, .writtenUnseen = true},
        {.pattern = "QorvaGame/Users/*",           .mayRead = signedIn,
         .listed = true},
    };
    // clang-format on
    return table;
}

}  // namespace qorva::server
