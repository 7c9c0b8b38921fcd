#pragma once

#include <functional>
#include <string>

#include "lobby/rooms/play_request.h"
#include "lobby/rooms/private_dialogue.h"
#include "lobby/rooms/room_edits.h"
#include "lobby/rooms/room_links.h"
#include "lobby/rooms/room_seats.h"
#include "lobby/shell/hands_chooser.h"

namespace qorva::lobby {

// A game with friends. One creates a room and passes its code on, the others join; the creator arranges the teams
// and asks for the game, in which computers take the free seats.
class PrivateRoom {
public:
    // `stakeLevel` tells the level chosen in the social dialog, which every seat record carries.
    PrivateRoom(Shell& shell, GameEntry& entry, std::function<int()> stakeLevel);
    ~PrivateRoom();

    void openPrivateDialogue();
    // Enters the code and presses the join button.
    void joinByCode(const std::string& code);

    // The dialog has been closed from its entry page.
    Signal<> closed;
    // The user is making a room: the add-room page's first seat shows them too.
    Signal<> creating;

private:
    void closePrivateDialogue();
    void leave();
    void unsubcribePrivateGameDelegate();

    void createPrivateRoom();
    void createPrivateRoomTransction(const std::string& roomId);
    void enterCodeBtnCliked();
    void checkPrivateRoomExist(const std::string& roomid);
    void addPlayerToRoomTranscation(const std::string& roomid);
    void setRoomNotExist();
    void listenForGame(PlayRequest::Step next);
    bool cameTooLate(const Lifetime& request, const std::string& roomid);

    void enterRoom(bool asCreator);
    void registerPrivateRoomChanges();
    void unsubcribePrivateRoomChanges();
    void HandlePrivateRoomChangesValueChanged(const cloud::Result<cloud::Snapshot>& room);
    void handleSyncPrivateRoomPlayers(const SeatMap& players);
    void orderHasChanged();
    void managePrivateRoom(const SeatMap& orderedPlayers);
    void createPrivateGame();
    void onAnnounced();
    void RemovePlayerFromPrivateRoomTranscation(const std::string& roomid);

    WaitingPlayer getMyPrivateRoomPlayer() const;
    bool mayGoOnline();

    Shell& shell_;
    std::function<int()> stakeLevel_;
    PrivateDialogue dialogue_;
    HandsChooser hands_;
    RoomSeats seats_;
    RoomLinks links_;
    PlayRequest request_;
    std::string userId_;  // whose request it is
    // The room in which the user sits, or is about to.
    std::string currentPrivateRoomId_;
    bool takingSeat_ = false;
    Subscription refPrivateRoomChanges_;
    Scope scope_;
};

}  // namespace qorva::lobby
