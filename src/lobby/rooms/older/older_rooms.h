#pragma once

#include "lobby/rooms/older/invitations.h"
#include "lobby/rooms/older/my_rooms.h"
#include "lobby/rooms/older/player_search.h"
#include "lobby/rooms/older/room_membership.h"
#include "lobby/rooms/older/room_page.h"

namespace qorva::lobby {

// The older room flow: a player opens a room, finds three others by name and invites them, and the game starts when
// all have accepted. This class joins its pages to its database steps.
class OlderRooms {
public:
    OlderRooms(Shell& shell, GameEntry& entry);

    // The older social entry: an open room of the user's grade, with strangers. No button starts it.
    void playsocialbtnclick();
    // Back into the last game, if that was one of this flow. No button starts it.
    void lastgamebtnclicked();
    // The add-room page's first seat shows the user, also while a private room is being made.
    void setMyPlayerInFirstAddRoomPlace() { addroomview_.setMyPlayerInFirstPlace(); }

private:
    void bindPages();
    bool mayPlay();

    void openaddroompage();
    void closeaddroompage();
    void clickonplayersearch(const User& found);
    void roombtnclicked(const std::string& roomid);
    void acceptroominvite(const Notification& invitation);
    void denyRoomInvite(const Notification& invitation);
    void showRoom(const SharedRoom& room);
    void showGame(const SeatMap& seats);
    void closeRoomPages();

    Shell& shell_;
    RoomWatch watch_;
    RoomMembership membership_{shell_, watch_};
    Invitations invitations_{shell_};
    MyRooms myRooms_{shell_};
    PlayerSearch search_{shell_};
    RoomPage addroomview_{shell_, "lobby/rooms/older/AddRoomView.qml", "addroom"};
    RoomPage socialview_{shell_, "lobby/rooms/older/SocialView.qml", "pending"};
    Scope scope_;
};

}  // namespace qorva::lobby
