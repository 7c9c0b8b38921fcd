/*
 * Takes the user from the social dialog through the waiting room to an announced game, or back
 * out. A tap begins the request and clears the old pending nodes; then a listener on the user's
 * pending room sends the waiting-list record and learns the room's id, and a second listener shows
 * that room's seats. requestSent_ and currentSocialRoomId_ record how far this has come, and
 * decide what leaving has to undo. forgetRoom() clears both, so whatever depends on them must run
 * before it.
 */
#include "lobby/rooms/social_play.h"

#include "lobby/rooms/room_edits.h"
#include "lobby/rooms/room_nodes.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.rooms");
const QColor kOutOfReach = QColor::fromRgbF(0.5, 0.5, 0.5);

}  // namespace

SocialPlay::SocialPlay(Shell& shell, GameEntry& entry)
    : shell_(shell),
      dialogue_(shell.device.stage().instantiate("lobby/rooms/SocialDialogue.qml", shell.playDialogs)),
      gameData_(dialogue_.child("SocialGameDialogue_GameData")),
      loading_(dialogue_.child("SocialGameDialogue_Loading")),
      playSocialBtn_(dialogue_.child("playSocialBtn")),
      hands_(shell),
      stake_(shell, dialogue_),
      seats_(shell, dialogue_, "social"),
      ban_(shell),
      request_(shell, entry,
               {.announced = [this] { forgetRoom(); },
                .finalSeats = [this](const SeatMap& seats) { seats_.show(seats); },
                .forceClosed = [this] { exitsocialpage(); },
                .socialSeats = true}),
      scope_(shell.device.clock()) {
    hands_.attach(dialogue_);
    playSocialBtn_.onTap(scope_, [this] { playsocialbtnclick(); });
    for (const char* name : {"closeSocialDialogue", "exitRoomButton"}) {
        dialogue_.child(name).onTap(scope_, [this] { closeSocialDialogue(); });
    }
    shell.connection.offlinePageExited.connect(scope_, [this] {
        if (request_.running() && !request_.announced()) exitsocialpage();
    });
    // The buttons are derived from the state on each frame, so a change in the request or the
    // stake needs no refresh call of its own.
    scope_.everyFrame([this] { refreshButtons(); });
}

SocialPlay::~SocialPlay() {
    // A room still held when this object goes is given up. After an announcement forgetRoom() has
    // emptied the id, so the user's seat in the game is not touched.
    if (!currentSocialRoomId_.empty()) RemovePlayerFromSocialRoomTranscation(currentSocialRoomId_);
}

void SocialPlay::openSocialDialogue() {
    showWaiting(false);
    shell_.openPlayDialogue(dialogue_, PlayMode::Social);
    refreshButtons();
}

// Once the game is announced the user is seated in it: the dialog goes, and the table opens all the same.
void SocialPlay::closeSocialDialogue() {
    if (request_.announced()) {
        shell_.logos.hideLoadingFrame_Play();
        shell_.logos.stopAnimatorController();
    } else {
        leaveRoom();
    }
    shell_.closePlayDialogue(dialogue_, PlayMode::Social);
}

// Gives up the request but keeps the dialog open, back at the stake and the hands, unlike
// closeSocialDialogue().
void SocialPlay::exitsocialpage() {
    leaveRoom();
    showWaiting(false);
}

void SocialPlay::showWaiting(bool waiting) {
    gameData_.setActive(!waiting);
    if (!waiting) return loading_.setActive(false);
    dialogue_.set("shots", hands_.shotsToPlay());
    setMyPLayerInFirstPlaceSocialView();
    shell_.fades.show(loading_);
    shell_.logos.setController(PlayMode::Social, PlayLogos::Controller::loadingController2);
}

void SocialPlay::refreshButtons() {
    if (!dialogue_.active()) return;
    gameData_.setInteractable(!request_.running());
    // A stake above the user's grade greys the button, whose tap then does nothing.
    playSocialBtn_.setInteractable(!request_.running());
    playSocialBtn_.setTint(stake_.outOfReach() ? kOutOfReach : QColor(Qt::white));
    dialogue_.set("announced", request_.announced());
}

void SocialPlay::setMyPLayerInFirstPlaceSocialView() {
    // Only the first seat is given; the other three are free, so their placeholders roll until the
    // room's record arrives.
    seats_.show({ownRequest()});
}

void SocialPlay::playsocialbtnclick() {
    if (stake_.outOfReach()) return;
    shell_.playClicksound();
    if (!shell_.connection.requireOnline() || shell_.gate.needsUpdateOrBlocked() || ban_.isSocialBanned()) return;
    if (request_.running() || shell_.userId().empty()) return;
    // Kept for the whole request, so that the pending nodes and a later leave go by the user who
    // tapped.
    userId_ = shell_.userId();
    // A listener left by an earlier request watches the same pending node. If it stayed, it would
    // take the user out of the very room that this new request is given.
    lateRoom_.reset();
    request_.begin();
    request_.scope().invoke("playsocial", 0.4, [this] { playsocial(); });
    refreshButtons();
}

void SocialPlay::playsocial() {
    shell_.logos.showLoadingFrame_Play();
    // Each step starts from the callback of the one before: both pending nodes are cleared before
    // anything listens to them, so a leftover game or room is not taken for the answer to this
    // request.
    request_.clearGamesPending([this] {
        request_.clear(nodes::roomsPending(shell_.device, userId_), "RoomPending", [this] {
            shell_.logos.hideLoadingFrame_Play();
            showWaiting(true);
            request_.getGameSync([this] { getRoomSync(); });
        });
    });
}

void SocialPlay::getRoomSync() {
    request_.expectGameWithin(PlayRequest::kPatienceSeconds, "getRoomSync");
    refGetRoomid_ = nodes::roomsPending(shell_.device, userId_).onValue([this](const auto& pending) {
        HandlegetRoomIdValueChanged(pending);
    });
}

// Once a room is named the room's own node tells the rest, and this listener goes.
void SocialPlay::HandlegetRoomIdValueChanged(const cloud::Result<cloud::Snapshot>& pending) {
    if (!pending) {
        kLog.info(pending.error().message);
        return request_.forceClose("getRoomSync");
    }
    // The listener's first delivery sends the request, so the listener is already in place when an
    // answer comes. The exchange sets the flag at once, and later deliveries skip this block.
    if (!std::exchange(requestSent_, true)) {
        request_.addToWaitingPlayersList(socialRequest(), "getRoomSync");
        request_.scope().invoke("forceStart", kFillAfterSeconds, [this] { forceStartSocialGameAfterDelay(); });
        // Counted from now, this allows the 30 seconds until the fill-in request plus the usual
        // patience; patience alone leaves no allowance for the time the room has to fill by
        // itself.
        request_.expectGameWithin(kFillAfterSeconds + PlayRequest::kPatienceSeconds, "getRoomSync");
    }
    const std::string roomId = pending->child("roomId").text();
    // The id becomes part of a path, so one that is empty or unfit is passed over and the listener
    // goes on waiting.
    if (!tree::isValidKey(roomId) || roomId == currentSocialRoomId_) return;
    currentSocialRoomId_ = roomId;
    registerSocialRoomChanges(roomId);
    // This drops the subscription whose callback is running, so it stands last; roomId is a copy
    // and does not depend on the snapshot.
    refGetRoomid_.reset();
}

void SocialPlay::registerSocialRoomChanges(const std::string& roomId) {
    refSocialRoomChanges_ = nodes::socialRoom(shell_.device, roomId).onValue([this](const auto& room) {
        HandleSocialRoomChangesValueChanged(room);
    });
}

void SocialPlay::HandleSocialRoomChangesValueChanged(const cloud::Result<cloud::Snapshot>& room) {
    if (!room) {
        kLog.info(room.error().message);
        return request_.forceClose("registerSocialRoomChanges");
    }
    // A room node without children leaves the seats as they were last shown.
    if (room->childrenCount() > 0) seats_.show(seatsOfSocialRoom(tree::child(room->value(), "players")));
}

void SocialPlay::forceStartSocialGameAfterDelay() {
    // With no room named after 30 seconds there is nothing to fill, and no second record is sent.
    if (currentSocialRoomId_.empty()) return;
    WaitingPlayer fillIn = socialRequest();
    // The second record repeats the first one's stake and hands; the room's id in fillRoomId is
    // what marks it as a request to fill that room.
    fillIn.fillRoomId = currentSocialRoomId_;
    request_.addToWaitingPlayersList(fillIn, "getRoomSync");
}

WaitingPlayer SocialPlay::ownRequest() const {
    return seatOf(shell_.user.value_or(User()), stake_.PetGradeIndex(), hands_.shotsToPlay());
}

// The record in the waiting list takes the user's VIP flag; the request itself carries none.
WaitingPlayer SocialPlay::socialRequest() const {
    WaitingPlayer request = ownRequest();
    request.isVip = false;
    return request;
}

// Drops the local traces without leaving the room in the database, which is what an announced game
// needs. lateRoom_ is not touched, since leaveRoom() sets it just before coming here.
void SocialPlay::forgetRoom() {
    requestSent_ = false;
    currentSocialRoomId_.clear();
    refGetRoomid_.reset();
    refSocialRoomChanges_.reset();
}

void SocialPlay::leaveRoom() {
    // The order matters: the request ends first, then the seat is given up and the late listener
    // set while the id and requestSent_ still hold, and only then does forgetRoom() clear them.
    request_.end();
    if (!currentSocialRoomId_.empty()) RemovePlayerFromSocialRoomTranscation(currentSocialRoomId_);
    // Without a sent request no answer is to be expected. The listener stays after this method
    // returns, until the next tap on play resets it.
    if (requestSent_) {
        // The request may be answered only now, and a leave without a connection may never arrive.
        lateRoom_ = nodes::roomsPending(shell_.device, userId_).onValue([this](const auto& pending) {
            if (pending && pending->exists()) RemovePlayerFromSocialRoomTranscation(pending->child("roomId").text());
        });
    }
    forgetRoom();
    seats_.clear();
    shell_.logos.hideLoadingFrame_Play();
    shell_.logos.stopAnimatorController();
}

void SocialPlay::RemovePlayerFromSocialRoomTranscation(const std::string& roomid) {
    // A late answer may carry no room id; an unfit one stops here and does not reach the path.
    if (!tree::isValidKey(roomid)) return;
    // The transaction's body holds its own copy of the user id, as it may run after userId_ has
    // been set for another request.
    nodes::socialRoom(shell_.device, roomid)
        .transact(
            scope_, [userId = userId_](cloud::Value& room) { return leaveSocialRoom(room, userId); },
            [](const auto& left) {
                if (!left) kLog.info("RemovePlayerFromSocialRoomTranscation ", left.error().message);
            });
}

}  // namespace qorva::lobby
