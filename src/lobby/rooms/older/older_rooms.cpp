/*
 * Joins the pages, room membership, invitations and room watch of the older room flow. Presses and
 * answers from the pages become calls on the membership and the watch; what the watch reports
 * comes back as signals and is drawn on the add-room page or the social page. The room in hand is
 * the watch's currentroomid, so steps that act on the old room must run before the watch is turned
 * to a new one.
 */
#include "lobby/rooms/older/older_rooms.h"

#include "lobby/rooms/older/older_nodes.h"

namespace qorva::lobby {

OlderRooms::OlderRooms(Shell& shell, GameEntry& entry)
    : shell_(shell), watch_(shell, entry), scope_(shell.device.clock()) {
    bindPages();
    shell.notices.roomInviteAnswered.connect(scope_, [this](const Notification& invitation, bool accepted) {
        accepted ? acceptroominvite(invitation) : denyRoomInvite(invitation);
    });
    membership_.left.connect(scope_, [this] { closeRoomPages(); });
    watch_.gameReady.connect(scope_, [this](const SeatMap& seats) { showGame(seats); });
    watch_.roomChanged.connect(scope_, [this](const SharedRoom& room) { showRoom(room); });
    // Besides closing the pages, this takes the room off the user's own list, so that it is not
    // offered there again.
    watch_.lost.connect(scope_, [this](const std::string& roomid) {
        closeRoomPages();
        membership_.removeroomfrommyrooms(roomid);
        shell_.alert.showGameIsNotAvailableAtThisTime();
    });
}

void OlderRooms::bindPages() {
    // Gives every press bound through it the click sound before its action.
    const auto onPress = [this](Signal<>& pressed, std::function<void()> action) {
        pressed.connect(scope_, [this, action = std::move(action)] {
            shell_.playClicksound();
            action();
        });
    };
    onPress(shell_.scene.child("myRoomsButton").tapped, [this] {
        // Asked before mayPlay, which would turn away a user without an id and offer no way on.
        if (shell_.userId().empty()) return shell_.openProfileDialogue.emit();
        if (mayPlay()) myRooms_.openmyrooms();
    });
    onPress(myRooms_.newRoomPressed, [this] { openaddroompage(); });
    onPress(myRooms_.searchPressed, [this] { search_.opensearchview(); });
    onPress(addroomview_.freeSeatPressed, [this] { search_.opensearchview(); });
    onPress(addroomview_.closePressed, [this] { closeaddroompage(); });
    onPress(socialview_.closePressed, [this] { socialview_.close(); });
    for (RoomPage* page : {&addroomview_, &socialview_}) {
        onPress(page->leavePressed, [this] {
            // The id is passed as a copy, so it holds through the call even if leaving changes the
            // watched id.
            membership_.removefromroom(std::string(watch_.currentroomid));
            closeRoomPages();
        });
    }
    myRooms_.roombtnclicked.connect(scope_, [this](const Room& room) { roombtnclicked(room.id); });
    search_.clickonplayersearch.connect(scope_, [this](const User& found) { clickonplayersearch(found); });
}

bool OlderRooms::mayPlay() {
    // The order matters: the connection is not asked for without a user, nor the gate while
    // offline.
    return !shell_.userId().empty() && shell_.connection.requireOnline() && !shell_.gate.needsUpdateOrBlocked();
}

void OlderRooms::openaddroompage() {
    if (!mayPlay()) return;
    // The page opens before the room exists, and closes again if the room cannot be made.
    addroomview_.open();
    watch_.makingprivateroom = true;
    membership_.createnewroom([this](bool created) {
        if (created) return;
        addroomview_.close();
        shell_.alert.showAlert(CONNECTION_ERROR);
    });
}

// A room with invited players goes on waiting behind the closed page; one with nobody else in it is given up.
void OlderRooms::closeaddroompage() {
    // acceptroominvite also calls this when the page may be closed. The isOpen test then keeps it
    // from leaving a room that the social page shows.
    if (addroomview_.isOpen() && addroomview_.userIsAlone())
        membership_.removefromroom(std::string(watch_.currentroomid));
    addroomview_.close();
}

void OlderRooms::clickonplayersearch(const User& found) {
    // The search serves two ends: with the add-room page open a found player is invited, otherwise
    // their profile is opened.
    if (!addroomview_.isOpen()) return search_.openprofile(found);
    search_.closesearchview();
    if (addroomview_.isSeated(found.id)) return;
    // The server lets an invitation through only for a member.
    membership_.manageroom(
        watch_.currentroomid, found, [this, to = found.id, roomid = watch_.currentroomid](bool added) {
            added ? invitations_.sendaddroomnotification(to, roomid) : shell_.alert.showAlert(CONNECTION_ERROR);
        });
}

void OlderRooms::roombtnclicked(const std::string& roomid) {
    if (!mayPlay()) return;
    socialview_.open();
    // This flag allows showRoom to move a first member from the social page to the add-room page.
    watch_.makingprivateroom = true;
    watch_.setroompendingdata(roomid);
}

void OlderRooms::acceptroominvite(const Notification& invitation) {
    // A user who may not play now keeps the invitation, since its record is not discarded.
    if (!mayPlay()) return;
    kRoomsLog.info("acceptroominvite ", invitation.gameid.str());
    // Must come before roombtnclicked: it may give up the room in hand, and has to find that
    // room's id still in the watch.
    closeaddroompage();
    search_.closesearchview();
    roombtnclicked(invitation.gameid);
    membership_.addplayertoaccepted(invitation.gameid);
    invitations_.discard(invitation);
}

void OlderRooms::denyRoomInvite(const Notification& invitation) {
    membership_.removefromroom(invitation.gameid);
    invitations_.discard(invitation);
}

void OlderRooms::playsocialbtnclick() {
    if (socialview_.isOpen() || !mayPlay()) return;
    // Ends the watch on an earlier room before a new one is sought. The flag below is set after
    // this, so that ending cannot undo it.
    watch_.end();
    watch_.enablelastgameset = true;
    socialview_.open();
    membership_.checkifthereroom();
}

void OlderRooms::lastgamebtnclicked() {
    // GameEntry::setgamedata stores this id for a requested game. Without one the press does
    // nothing.
    const std::string lastgameid = shell_.device.preferences().getString("lastgameid");
    if (lastgameid.empty() || !mayPlay()) return;
    socialview_.open();
    watch_.readroomfull(lastgameid);
    watch_.readgameready(lastgameid);
}

// The first member does the inviting, also after coming back to the room or when its maker has left.
void OlderRooms::showRoom(const SharedRoom& room) {
    if (socialview_.isOpen() && watch_.makingprivateroom && room.members.front().id == shell_.userId()) {
        socialview_.close();
        addroomview_.open();
    }
    // Both pages get the room, so the one just opened by the swap is filled as well.
    addroomview_.setpendinggamedata(room);
    socialview_.setpendinggamedata(room);
}

// The seats go to the add-room page if it is open, and in any other case to the social page.
void OlderRooms::showGame(const SeatMap& seats) {
    search_.closesearchview();
    (addroomview_.isOpen() ? addroomview_ : socialview_).showFinalSeats(seats);
}

// Closes the views but does not leave the room; callers that mean to leave remove the membership
// themselves.
void OlderRooms::closeRoomPages() {
    addroomview_.close();
    socialview_.close();
}

}  // namespace qorva::lobby
