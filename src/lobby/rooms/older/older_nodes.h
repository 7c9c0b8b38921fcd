// Where the older room flow keeps its records, all on the default database instance.
#pragma once

#include "lobby/rooms/room_nodes.h"
#include "platform/engine/log.h"

namespace qorva::lobby::nodes {

inline cloud::Reference sharedRooms(Device& device) {
    return below(device, "rooms");
}

inline cloud::Reference sharedRoomGame(Device& device, const std::string& roomId) {
    return below(device, Consts::GAMES_TAG + "/" + roomId);
}

inline cloud::Reference roomPending(Device& device, const std::string& userId) {
    return below(device, "RoomPending/" + userId);
}

inline cloud::Reference myRooms(Device& device, const std::string& userId) {
    return below(device, "MyRooms/" + userId);
}

inline cloud::Reference notifications(Device& device, const std::string& userId) {
    return below(device, "Notifications/" + userId);
}

// Kept by the server for the search: each player's name, id and picture.
inline cloud::Reference usersByName(Device& device) {
    return below(device, Consts::USERS_TAG);
}

}  // namespace qorva::lobby::nodes

namespace qorva::lobby {

inline const Log kRoomsLog("qorva.rooms");

// Whether a call of this flow succeeded; a failure goes to the log.
template <class T>
bool succeeded(const cloud::Result<T>& result) {
    if (!result) kRoomsLog.info(result.error().message);
    return result.ok();
}

}  // namespace qorva::lobby
