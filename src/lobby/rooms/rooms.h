#pragma once

#include <optional>

#include "lobby/rooms/game_entry.h"
#include "lobby/rooms/last_game.h"
#include "lobby/rooms/older/older_rooms.h"
#include "lobby/rooms/private_room.h"
#include "lobby/rooms/social_play.h"

namespace qorva::lobby {

// The lobby's ways into an online game. The two dialogs are made when they are first opened.
class Rooms {
public:
    explicit Rooms(Shell& shell);

    GameEntry& entry() { return entry_; }
    OlderRooms& older() { return older_; }

private:
    SocialPlay& social();
    PrivateRoom& privateRoom();
    void followRoomLink();
    void delayResetloadWithOpenPrivate();
    void endRoomLink();

    Shell& shell_;
    GameEntry entry_;
    LastGame lastGame_;
    OlderRooms older_{shell_, entry_};
    std::optional<SocialPlay> social_;
    std::optional<PrivateRoom> privateRoom_;
    Scope scope_;
};

}  // namespace qorva::lobby
