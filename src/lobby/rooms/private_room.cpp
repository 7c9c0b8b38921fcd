/*
 * Runs a private game from the dialog's buttons to the announcement. Creating and joining share
 * one path: a request begins, old announcements are cleared, the listener is set up, and only then
 * is a seat taken by a transaction on the room's node. After that the room's own changes drive the
 * seats on screen. currentPrivateRoomId_ ties the steps together: while it is set, leaving gives
 * the seat back, and clearing it first prevents that. Transactions may finish after the user has
 * left, so their results are checked against the request's lifetime.
 */
#include "lobby/rooms/private_room.h"

#include <algorithm>

#include "lobby/rooms/room_nodes.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

using CodeStatus = PrivateDialogue::CodeStatus;
using Page = PrivateDialogue::Page;

const Log kLog("qorva.rooms");

constexpr int kPrivateGrade = 9999;
// A room also goes when its game starts, so its members wait a little for the announcement.
constexpr double kRoomGoneSeconds = 10;
const std::string kStartMethod = "AddtoWaitinglist For Creating Game";

// True for empty text as well, so the caller handles that case first. Only lower case passes:
// "ab12" does, "AB12" does not, which is why the typed code is lowered before the check.
bool couldBeCode(const std::string& text) {
    const auto isSymbol = [](char each) { return (each >= '0' && each <= '9') || (each >= 'a' && each <= 'z'); };
    return std::ranges::all_of(text, isSymbol);
}

}  // namespace

PrivateRoom::PrivateRoom(Shell& shell, GameEntry& entry, std::function<int()> stakeLevel)
    : shell_(shell),
      stakeLevel_(std::move(stakeLevel)),
      dialogue_(shell),
      hands_(shell),
      seats_(shell, dialogue_.view(), "private"),
      links_(shell, dialogue_),
      request_(shell, entry,
               {.announced = [this] { onAnnounced(); },
                .finalSeats = [this](const SeatMap& seats) { handleSyncPrivateRoomPlayers(seats); },
                .forceClosed = [this] { leave(); }}),
      scope_(shell.device.clock()) {
    SceneObject& view = dialogue_.view();
    hands_.attach(view);
    view.child("closePrivateDialogue").onTap(scope_, [this] { closePrivateDialogue(); });
    view.child("leaveRoomBtn").onTap(scope_, [this] { closePrivateDialogue(); });
    view.child("createRoomBtn").onTap(scope_, [this] { createPrivateRoom(); });
    view.child("enterRoomBtn").onTap(scope_, [this] { enterCodeBtnCliked(); });
    view.child("createGameBtn").onTap(scope_, [this] { createPrivateGame(); });
    dialogue_.codeField().submitted.connect(scope_, [this](const std::string&) { enterCodeBtnCliked(); });
    seats_.orderHasChanged.connect(scope_, [this] { orderHasChanged(); });
}

PrivateRoom::~PrivateRoom() {
    // The room's own link reloads the lobby only to come back: leaving could remove the room first.
    const Preferences& preferences = shell_.device.preferences();
    // For a room with the code "ab12" the stored string has to be "/ab12". Both preferences must
    // match, or the seat is given back.
    const bool comingBack = preferences.getInt("loadWithOpenPrivate") == 1 &&
                            preferences.getString("onDynamicRoomCodeStr") == "/" + currentPrivateRoomId_;
    if (!comingBack) RemovePlayerFromPrivateRoomTranscation(currentPrivateRoomId_);
}

void PrivateRoom::openPrivateDialogue() {
    dialogue_.setPrivateDialogueUi();
    shell_.openPlayDialogue(dialogue_.view(), PlayMode::Private);
}

void PrivateRoom::joinByCode(const std::string& code) {
    dialogue_.codeField().setText(code);
    enterCodeBtnCliked();
}

// Out of a room the way leads back to the entry page, and only from there out of the dialog.
void PrivateRoom::closePrivateDialogue() {
    // Read before leave(), which turns the dialog to its entry page and would make this false
    // every time.
    const bool inRoom = dialogue_.page() != Page::Entry;
    leave();
    if (inRoom) return shell_.playClicksound();
    shell_.closePlayDialogue(dialogue_.view(), PlayMode::Private);
    closed.emit();
}

// The common way out, for the close buttons, a forced close and a room that does not exist. It
// also works with no room, because an empty id starts no transaction.
void PrivateRoom::leave() {
    unsubcribePrivateGameDelegate();
    takingSeat_ = false;
    // The id is emptied as it is handed over, so a second leave() does not ask for the same
    // removal again.
    RemovePlayerFromPrivateRoomTranscation(std::exchange(currentPrivateRoomId_, {}));
    seats_.setDragingChangeOrder(false);
    seats_.clear();
    dialogue_.setPrivateDialogueUi();
}

void PrivateRoom::unsubcribePrivateGameDelegate() {
    kLog.info("unsubcribePrivateGameDelegate-------------");
    unsubcribePrivateRoomChanges();
    request_.end();
}

// The checks run from left to right and stop at the first that fails, so the update gate is not
// asked while offline.
bool PrivateRoom::mayGoOnline() {
    return shell_.connection.requireOnline() && !shell_.gate.needsUpdateOrBlocked() && !shell_.userId().empty();
}

void PrivateRoom::createPrivateRoom() {
    kLog.info("createPrivateRoom");
    shell_.playClicksound();
    const bool guest = shell_.user && shell_.user->accountType == "Guest";
    if (guest && shell_.device.settings().flag("onlyUserCanCreatePrivateRoomEnabled")) {
        shell_.alert.showAlert("عفوا يجب ان تكون عضو مسجل حتى تستطيع انشاء جلسة خاصة ");
        closePrivateDialogue();
        return shell_.openProfileDialogue.emit();
    }
    if (!mayGoOnline()) return;
    request_.begin();
    dialogue_.setBusy(true);
    creating.emit();
    listenForGame([this] { createPrivateRoomTransction(getRandomId(shell_.device.random())); });
}

// The user id is fixed here for the whole request: later seat lookups and the removal use userId_,
// not whoever is signed in by then. The next step waits until the listener stands, so an
// announcement cannot come before there is someone to hear it.
void PrivateRoom::listenForGame(PlayRequest::Step next) {
    userId_ = shell_.userId();
    request_.clearGamesPending([this, next = std::move(next)] { request_.getGameSync(next); });
}

// Tries one code and calls itself with a new one when createRoom aborts because the code is
// already in use. Any other failure forces the close.
void PrivateRoom::createPrivateRoomTransction(const std::string& roomId) {
    kLog.info("createPrivateRoomTransction ");
    // Set before the result is known, so that leave() during the wait already asks for this room's
    // removal.
    currentPrivateRoomId_ = roomId;
    const auto body = [roomId, me = getMyPrivateRoomPlayer()](auto& room) { return createRoom(room, roomId, me); };
    // The transaction hangs on scope_, not on the request's scope, so this still runs after the
    // request has ended. The captured lifetime tells the two cases apart.
    const auto done = [this, roomId, request = request_.scope().lifetime()](const auto& created) {
        if (cameTooLate(request, roomId)) return;
        if (created) return enterRoom(true);
        if (!created.failedWith(cloud::ErrorCode::Aborted)) {
            kLog.info("True - ", created.error().message);
            return request_.forceClose("createPrivateRoomTransction", created.error().message);
        }
        createPrivateRoomTransction(getRandomId(shell_.device.random()));
    };
    nodes::privateRoom(shell_.device, roomId).transact(scope_, body, done);
}

// A seat that is won after the user has given up is given back.
bool PrivateRoom::cameTooLate(const Lifetime& request, const std::string& roomid) {
    // Say the user leaves while a seat in "ab12" is being won. The current id is then empty, so
    // the seat is given back. If the user has meanwhile entered "ab12" again, the ids match and
    // the seat stays, as the newer request wants it. An announced game keeps its seat too.
    if (!request.expired()) return false;
    if (!request_.announced() && roomid != currentPrivateRoomId_) RemovePlayerFromPrivateRoomTranscation(roomid);
    return true;
}

void PrivateRoom::enterCodeBtnCliked() {
    kLog.info("entercodebtnclicked");
    // The button and the submitted field both lead here, and a second call during a running
    // request would start another one.
    if (request_.running()) return;
    shell_.playClicksound();
    if (!mayGoOnline()) return;
    dialogue_.codeField().setEditing(false);
    const std::string code = QByteArray::fromStdString(dialogue_.codeField().text()).toLower().toStdString();
    if (code.empty()) return dialogue_.setcodestatusText(CodeStatus::NoCode);
    // Text that cannot be a code is answered without asking the server, and before any request has
    // begun.
    if (!couldBeCode(code) || !tree::isValidKey(code)) return setRoomNotExist();

    request_.begin();
    dialogue_.setcodestatusText(CodeStatus::PlzWait);
    dialogue_.setBusy(true);
    checkPrivateRoomExist(code);
}

void PrivateRoom::checkPrivateRoomExist(const std::string& roomid) {
    kLog.info("checkifthereroom ");
    // On the request's scope, unlike the transactions: a read that is dropped leaves no seat
    // behind to give back.
    nodes::privateRoom(shell_.device, roomid).get(request_.scope(), [this, roomid](const auto& room) {
        kLog.info("checkifthereroom in ");
        if (!room) {
            kLog.info("JOIN ROOM - task failed ");
            return request_.forceClose("checkPrivateRoomExist", room.error().message);
        }
        kLog.info("checkifthereroom task.IsCompleted ");
        if (room->childrenCount() == 0) {
            kLog.info("JOIN ROOM - snapshot.ChildrenCount 0");
            return setRoomNotExist();
        }
        currentPrivateRoomId_ = roomid;
        // A creator who comes back starts the game that the room was made for.
        if (room->child("creator").text() == shell_.userId()) {
            // A room without a readable number of shots falls back to 5.
            hands_.setShotNumber(static_cast<int>(room->child("selectedShots").integer().value_or(5)));
        }
        listenForGame([this, roomid] { addPlayerToRoomTranscation(roomid); });
    });
}

// Serves both the first entry and the return to a seat that the server has freed; the page tells
// which one it was.
void PrivateRoom::addPlayerToRoomTranscation(const std::string& roomid) {
    kLog.info("addPlayerToRoomTranscation");
    // Holds off HandlePrivateRoomChangesValueChanged, which would otherwise start a second join
    // for each change that arrives while this one is under way.
    takingSeat_ = true;
    const auto body = [me = getMyPrivateRoomPlayer()](auto& room, auto& report) { return joinRoom(room, me, report); };
    const auto done = [this, roomid, request = request_.scope().lifetime()](const auto& joined, const auto& report) {
        kLog.info("add player to room transaction result");
        if (cameTooLate(request, roomid)) return;
        takingSeat_ = false;
        // An abort is no failure here: joinRoom also aborts when the user already has a seat, and
        // the report tells the reasons apart.
        if (!joined && !joined.failedWith(cloud::ErrorCode::Aborted)) {
            kLog.info("addPlayerToRoomTranscation True - ", joined.error().message);
            return request_.forceClose("checkPrivateRoomExist", joined.error().message);
        }
        if (report.outcome == JoinOutcome::NoRoom) return setRoomNotExist();
        if (report.outcome == JoinOutcome::NoPlace) {
            return request_.forceClose("checkPrivateRoomExist", "No Place In Room");
        }
        // On a return the room's page is already open and its listener stands, so there is nothing
        // to enter. A creator who joins by code gets the creator's page back.
        if (dialogue_.page() == Page::Entry) enterRoom(report.creatorId == userId_);
    };
    nodes::privateRoom(shell_.device, roomid).transact<JoinReport>(scope_, body, done);
}

// The typed code survives, because leave() empties the field and resets the status line; both are
// therefore written after it.
void PrivateRoom::setRoomNotExist() {
    const std::string typed = dialogue_.codeField().text();
    // Emptied first, so that leave() starts no removal in a room that is not there.
    currentPrivateRoomId_.clear();
    leave();
    dialogue_.codeField().setText(typed);
    dialogue_.setcodestatusText(CodeStatus::RoomNotExist);
}

void PrivateRoom::enterRoom(bool asCreator) {
    seats_.setDragingChangeOrder(asCreator);
    // The creator shows at once in the first seat, where createRoom puts them. The others start
    // with empty seats, and the listener's first value fills in the rest for both.
    seats_.show(asCreator ? SeatMap{getMyPrivateRoomPlayer()} : SeatMap{});
    if (asCreator) {
        kLog.info("openloadingCreateRoomdialogue");
        dialogue_.openloadingCreateRoomdialogue(currentPrivateRoomId_);
    } else {
        dialogue_.openloadingFromCodeEnterdialogue();
    }
    registerPrivateRoomChanges();
}

void PrivateRoom::registerPrivateRoomChanges() {
    kLog.info("registerPrivateRoomChanges");
    refPrivateRoomChanges_ = nodes::privateRoom(shell_.device, currentPrivateRoomId_).onValue([this](const auto& room) {
        HandlePrivateRoomChangesValueChanged(room);
    });
}

void PrivateRoom::unsubcribePrivateRoomChanges() {
    if (refPrivateRoomChanges_) kLog.info("unsubcribePrivateRoomChanges");
    refPrivateRoomChanges_.reset();
}

// Answers each change of the room while the listener stands: it shows the seats, waits when the
// room is gone, and takes a seat again when the user's own is missing.
void PrivateRoom::HandlePrivateRoomChangesValueChanged(const cloud::Result<cloud::Snapshot>& room) {
    if (!room) {
        kLog.info(room.error().message);
        return request_.forceClose("registerPrivateRoomChanges");
    }
    // Each value that arrives ends the earlier wait, so a room that reappears after 4 of the 10
    // seconds is not reported as missing.
    request_.scope().cancelInvoke("roomGone");
    if (room->childrenCount() == 0) {
        // Once the creator has asked for the game, the room is expected to go, and
        // expectGameWithin sets the limit instead.
        if (!dialogue_.starting()) request_.scope().invoke("roomGone", kRoomGoneSeconds, [this] { setRoomNotExist(); });
        return;
    }
    const SeatMap seats = seatsOfPrivateRoom(room->value());
    handleSyncPrivateRoomPlayers(seats);
    // The server frees the seat of a member who has been away for a while. One who comes back takes a seat again.
    if (!findSeat(seats, userId_) && !takingSeat_) addPlayerToRoomTranscation(currentPrivateRoomId_);
}

void PrivateRoom::handleSyncPrivateRoomPlayers(const SeatMap& players) {
    kLog.info("handleSyncPrivateRoomPlayers");
    seats_.show(players);
}

void PrivateRoom::orderHasChanged() {
    kLog.info("orderHasChanged login");
    managePrivateRoom(seats_.order());
}

// Sends the order on screen to the room. reorderRoom sets it against the members stored there, so
// someone who has joined in the meantime is not lost.
void PrivateRoom::managePrivateRoom(const SeatMap& orderedPlayers) {
    kLog.info("managePrivateRoom ");
    shell_.logos.showLoadingFrame_Play();
    const auto body = [orderedPlayers](cloud::Value& room) { return reorderRoom(room, orderedPlayers); };
    nodes::privateRoom(shell_.device, currentPrivateRoomId_).transact(request_.scope(), body, [this](const auto& done) {
        if (!done) kLog.info("True - ", done.error().message);
        // The start uses the same loading frame, so a reorder that finishes after the start was
        // pressed leaves it up.
        if (!dialogue_.starting()) shell_.logos.hideLoadingFrame_Play();
    });
}

void PrivateRoom::createPrivateGame() {
    kLog.info("createPrivateGame");
    shell_.playClicksound();
    if (!mayGoOnline()) return;
    // Dragging stops before the order is read below, and showStarting() comes before the request
    // is written, so that the room's disappearance is already taken for the start.
    seats_.setDragingChangeOrder(false);
    dialogue_.showStarting();

    // The request is in the room's name, not in the creator's.
    WaitingPlayer start;
    start.id = nodes::waitingPlayers(shell_.device).push().key();
    start.username = start.playerPhoto = "";
    start.selectedGrade = kPrivateGrade;
    start.selectedShots = hands_.shotsToPlay();
    start.players = startingPlayers(seats_.order());
    request_.addToWaitingPlayersList(start, kStartMethod, currentPrivateRoomId_);
    request_.expectGameWithin(PlayRequest::kPatienceSeconds, kStartMethod);
}

// The game holds the seat from here on. Without the listener, the room's removal no longer reads
// as a missing room, and with the id emptied neither leave() nor the destructor takes the user out
// of it.
void PrivateRoom::onAnnounced() {
    unsubcribePrivateRoomChanges();
    currentPrivateRoomId_.clear();
    seats_.setDragingChangeOrder(false);
    dialogue_.showAnnounced();
}

void PrivateRoom::RemovePlayerFromPrivateRoomTranscation(const std::string& roomid) {
    if (roomid.empty()) return;
    kLog.info("RemovePlayerFromPrivateRoomTranscation");
    // leaveRoom aborts when the user has no seat in the room, so asking once too often changes
    // nothing and is only logged.
    const auto body = [userId = userId_](cloud::Value& room) { return leaveRoom(room, userId); };
    nodes::privateRoom(shell_.device, roomid).transact(scope_, body, [](const auto& left) {
        if (left.failedWith(cloud::ErrorCode::Aborted)) kLog.info("Not Existed At Room");
    });
}

WaitingPlayer PrivateRoom::getMyPrivateRoomPlayer() const {
    // With no user loaded, the record is built from a default User.
    return seatOf(shell_.user.value_or(User()), stakeLevel_(), hands_.selectedShotsNumber());
}

}  // namespace qorva::lobby
