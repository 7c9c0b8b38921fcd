// The conditions that the access table is written in.
#pragma once

#include <string>
#include <vector>

#include "server/access/access_table.h"

namespace qorva::server::conditions {

inline bool anyone(const Asking&) {
    return true;
}
inline bool nobody(const Asking&) {
    return false;
}
inline bool signedIn(const Asking& asking) {
    return !asking.uid.empty();
}
inline bool owner(const Asking& asking) {
    return asking.uid == asking.key();
}
inline bool anyChange(const Asking&, const Change&) {
    return true;
}
inline bool removes(const Asking&, const Change& change) {
    return change.after.is_null();
}

// The keys of the children that differ between two values.
std::vector<std::string> changedKeys(const tree::Value& before, const tree::Value& after);
// Whether one of the children of `seats` is a seat record of this player.
bool holdsSeat(const tree::Value& seats, const std::string& playerId);

// Users
bool keepsServerFigures(const Asking& asking, const Change& change);

// Games, and social rooms, which list their "players" in the same way
bool seatedOrAbsent(const Asking& asking);
bool playsAtTheTable(const Asking& asking, const Change& change);
bool seatedInRunning(const Asking& asking);

// Rooms and requests
bool asksInOwnName(const Asking& asking, const Change& change);
bool leavesSocialRoom(const Asking& asking, const Change& change);
bool outsidePrivateRoom(const Asking& asking);
bool movesOwnSeatOrReorders(const Asking& asking, const Change& change);

// The older room flow
bool memberOrOpenRoom(const Asking& asking);
bool keepsSharedRoom(const Asking& asking, const Change& change);
bool playsOrCreatesRoomsGame(const Asking& asking, const Change& change);
bool namesOneRoom(const Asking& asking, const Change& change);
bool listsRoomsByTheirIds(const Asking& asking, const Change& change);
bool receiver(const Asking& asking);
bool invitesOrDiscards(const Asking& asking, const Change& change);

}  // namespace qorva::server::conditions
