#pragma once

#include <string>

#include "lobby/rooms/game_entry.h"
#include "lobby/rooms/older/shared_room.h"

namespace qorva::lobby {

// Follows the one room whose game the user waits for. Every member's device tries to create that game when the room
// is complete, the first one succeeds, and all of them take it to the table once the server has dealt it.
class RoomWatch {
public:
    RoomWatch(Shell& shell, GameEntry& entry);

    // Records that the user waits for the room, which the server takes as their consent to play, and follows it.
    void setroompendingdata(const std::string& roomid);
    void readroomfull(const std::string& roomid);
    void readgameready(const std::string& roomid);
    // Drops the listeners and every step that is under way.
    void end();

    // The room is one of the add-room page, whose members are invited.
    bool makingprivateroom = false;
    bool enablelastgameset = false;
    std::string currentroomid;

    Signal<const SharedRoom&> roomChanged;
    // With the game's seats; the table opens in a moment.
    Signal<const SeatMap&> gameReady;
    // There is neither the room nor a game of it that the user could still play.
    Signal<std::string> lost;

private:
    void readgetroomid();
    void HandlegetroomidChanged(const cloud::Snapshot& pending);
    void HandlereadroomfullChanged(const std::string& roomid, const cloud::Result<cloud::Snapshot>& record);
    void HandlegamereadyChanged(const cloud::Snapshot& record);
    void writegamebytranscation(const SharedRoom& room);
    void retry(Scope::Call step);
    void giveUp(std::string roomid);

    Shell& shell_;
    GameEntry& entry_;
    Subscription refreadgetroomid_;
    Subscription refreadroomfull_;
    Subscription refreadgameready_;
    // The steps towards the room that is being followed.
    Scope steps_;
    Scope scope_;
};

}  // namespace qorva::lobby
