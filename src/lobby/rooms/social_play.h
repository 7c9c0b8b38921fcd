#pragma once

#include <string>

#include "lobby/rooms/ban_countdown.h"
#include "lobby/rooms/play_request.h"
#include "lobby/rooms/room_seats.h"
#include "lobby/rooms/stake_selector.h"
#include "lobby/shell/hands_chooser.h"

namespace qorva::lobby {

// A game with strangers: the dialog with the stake level and the hands, and the waiting room. The matchmaker seats
// the user in a room, and is asked to fill it with computers when it has not filled up by itself in half a minute.
class SocialPlay {
public:
    static constexpr double kFillAfterSeconds = 30;

    SocialPlay(Shell& shell, GameEntry& entry);
    ~SocialPlay();

    void openSocialDialogue();
    void exitsocialpage();
    int PetGradeIndex() const { return stake_.PetGradeIndex(); }

private:
    void closeSocialDialogue();
    void showWaiting(bool waiting);
    void refreshButtons();
    void setMyPLayerInFirstPlaceSocialView();

    void playsocialbtnclick();
    void playsocial();
    void getRoomSync();
    void HandlegetRoomIdValueChanged(const cloud::Result<cloud::Snapshot>& pending);
    void registerSocialRoomChanges(const std::string& roomId);
    void HandleSocialRoomChangesValueChanged(const cloud::Result<cloud::Snapshot>& room);
    void forceStartSocialGameAfterDelay();
    WaitingPlayer ownRequest() const;
    WaitingPlayer socialRequest() const;

    void forgetRoom();
    void leaveRoom();
    void RemovePlayerFromSocialRoomTranscation(const std::string& roomid);

    Shell& shell_;
    SceneObject& dialogue_;
    SceneObject& gameData_;
    SceneObject& loading_;
    SceneObject& playSocialBtn_;
    HandsChooser hands_;
    StakeSelector stake_;
    RoomSeats seats_;
    BanCountdown ban_;
    PlayRequest request_;
    std::string userId_;  // whose request it is
    bool requestSent_ = false;
    std::string currentSocialRoomId_;
    Subscription refGetRoomid_;
    Subscription refSocialRoomChanges_;
    Subscription lateRoom_;
    Scope scope_;
};

}  // namespace qorva::lobby
