// Where the lobby and the matchmaker meet, on the default database instance.
#pragma once

#include <string>

#include "platform/cloud/cloud.h"
#include "platform/device.h"
#include "records/consts.h"

namespace qorva::lobby::nodes {

// The suffix is put straight in front of the path with no separator added, so gameNameSuffix has
// to bring its own if one is needed.
inline cloud::Reference below(Device& device, const std::string& path) {
    return device.cloud().database().reference(Consts::gameNameSuffix + path);
}

inline cloud::Reference waitingPlayers(Device& device) {
    return below(device, "WaitingPlayers");
}

// An empty userId leaves nothing after the slash, so the path would no longer name one user's
// node. Callers make sure of the id first.
inline cloud::Reference gamesPending(Device& device, const std::string& userId) {
    return below(device, "GamesPending/" + userId);
}

inline cloud::Reference roomsPending(Device& device, const std::string& userId) {
    return below(device, "RoomsPending/" + userId);
}

inline cloud::Reference socialRoom(Device& device, const std::string& roomId) {
    return below(device, "SocialRooms/" + roomId);
}

inline cloud::Reference privateRoom(Device& device, const std::string& code) {
    return below(device, "PrivateRooms/" + code);
}

}  // namespace qorva::lobby::nodes
