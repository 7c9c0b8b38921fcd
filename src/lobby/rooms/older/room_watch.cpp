/*
 * Takes one room from the user's consent to an opened game. The consent is written first; the
 * listener on it then starts two others, one on the room and one on its game. A complete room
 * leads to a transaction that creates the game, and the game listener hands the game to the entry
 * once it reads as a whole one. Listeners and steps belong to the room being followed and stop in
 * end(), while scope_ holds the creation of the game and the removal of its room, which must
 * outlast that.
 */
#include "lobby/rooms/older/room_watch.h"

#include "lobby/rooms/older/older_nodes.h"
#include "records/game_hand_off.h"

namespace qorva::lobby {
namespace {

constexpr double kRetrySeconds = 2;

}  // namespace

RoomWatch::RoomWatch(Shell& shell, GameEntry& entry)
    : shell_(shell), entry_(entry), steps_(shell.device.clock()), scope_(shell.device.clock()) {
    shell.reloading.connect(scope_, [this] { end(); });
    entry.requestBegan.connect(scope_, [this] { end(); });
}

void RoomWatch::end() {
    // makingprivateroom and enablelastgameset are left as they are, since they describe the next
    // room as much as this one.
    currentroomid.clear();
    refreadgetroomid_.reset();
    refreadroomfull_.reset();
    refreadgameready_.reset();
    steps_.reset();
}

void RoomWatch::setroompendingdata(const std::string& roomid) {
    end();
    currentroomid = roomid;
    if (makingprivateroom) {
        enablelastgameset = false;
        const tree::Object entry{{"roomid", roomid}, {"roomname", "room"}};
        nodes::myRooms(shell_.device, shell_.userId()).child(roomid).set(steps_, entry, succeeded<std::monostate>);
    }
    const cloud::Reference pending = nodes::roomPending(shell_.device, shell_.userId()).child("room/roomid");
    pending.set(steps_, tree::Value(roomid), [this, roomid](const cloud::Status& written) {
        if (succeeded(written)) return readgetroomid();
        // The retry repeats the whole step, beginning with end(), so nothing is left over from the
        // failed attempt.
        if (isConnectionFailure(written.error())) retry([this, roomid] { setroompendingdata(roomid); });
    });
}

void RoomWatch::readgetroomid() {
    refreadgetroomid_ = nodes::roomPending(shell_.device, shell_.userId()).onValue([this](const auto& pending) {
        if (succeeded(pending)) HandlegetroomidChanged(*pending);
    });
}

void RoomWatch::HandlegetroomidChanged(const cloud::Snapshot& pending) {
    const std::string roomid = pending.child("room/roomid").text();
    if (roomid.empty()) return;
    readroomfull(roomid);
    readgameready(roomid);
    // One room id is enough. Were this listener kept, each later change of the pending record
    // would start the other two anew.
    refreadgetroomid_.reset();
}

void RoomWatch::readroomfull(const std::string& roomid) {
    // Listening again brings the current record once more, which is how a retry gets back to
    // creating the game.
    refreadroomfull_ = nodes::sharedRooms(shell_.device).child(roomid).onValue([this, roomid](const auto& record) {
        HandlereadroomfullChanged(roomid, record);
    });
}

void RoomWatch::HandlereadroomfullChanged(const std::string& roomid, const cloud::Result<cloud::Snapshot>& record) {
    // A failed read is treated as a room without members, so it takes the same path as a removed
    // one.
    const SharedRoom room(succeeded(record) ? record->value() : tree::Value());
    if (!room.holds(shell_.userId())) {
        // A room is removed only after its game has been created.
        return nodes::sharedRoomGame(shell_.device, roomid).get(steps_, [this, roomid](const auto& game) {
            // With an existing game there is nothing to do here, as the game listener delivers it.
            // A lost connection proves nothing either way, so only a definite absence or another
            // error ends the wait.
            if (game ? !game->exists() : !isConnectionFailure(game.error())) giveUp(roomid);
        });
    }
    roomChanged.emit(room);
    // With four seats, a private room needs three acceptances, one from each invited player. Where
    // the flag is not set, a full room is enough to try.
    const bool awaitsAnswers = makingprivateroom && room.accepted.size() < rules::kSeatCount - 1;
    if (room.full() && !awaitsAnswers) writegamebytranscation(room);
}

// The room is followed until there is a game: the server refuses one for which a seat has not yet consented.
void RoomWatch::writegamebytranscation(const SharedRoom& room) {
    const auto create = [record = gameRecordOf(room, makingprivateroom)](tree::Value& game) {
        // Another device was first. Its game must stand, and this device receives it through
        // readgameready().
        if (game.is_object()) return cloud::Verdict::Abort;
        game = record;
        return cloud::Verdict::Commit;
    };
    // Not among the steps, which end as soon as the new game is reported.
    nodes::sharedRoomGame(shell_.device, room.id).transact(scope_, create, [this, roomid = room.id](const auto& game) {
        // Only the device whose transaction landed removes the room. The others then find
        // themselves in no room, see that the game exists, and keep waiting for it.
        if (succeeded(game)) return nodes::sharedRooms(shell_.device).child(roomid).remove(scope_);
        if (roomid == currentroomid && isConnectionFailure(game.error()))
            retry([this, roomid] { readroomfull(roomid); });
    });
}

void RoomWatch::readgameready(const std::string& roomid) {
    currentroomid = roomid;
    refreadgameready_ = nodes::sharedRoomGame(shell_.device, roomid).onValue([this, roomid](const auto& record) {
        if (!succeeded(record)) return giveUp(roomid);
        HandlegamereadyChanged(*record);
    });
}

// The record that the creating device wrote is no whole game until the server has seated and dealt it.
void RoomWatch::HandlegamereadyChanged(const cloud::Snapshot& record) {
    const auto read = readGameRecord(record.value());
    const Game* game = std::get_if<Game>(&read);
    if (!game) return;
    // A finished game, or one that the user has left, cannot be played on, so it counts as lost.
    const bool over = record.hasChild("actions/current action/" + Consts::EARNED_COINS_LIST_TAG);
    if (over || record.child(Consts::EXITEDPLAYERS_TAG).hasChild(shell_.userId())) return giveUp(game->id);

    Game gametoplay = *game;
    gametoplay.petcoins = static_cast<int>(record.child("petcoins").integer().value_or(0));
    gametoplay.earnedcoins = static_cast<int>(record.child("earnedcoins").integer().value_or(0));
    // The seats are announced before the entry gets the game, so they can be shown first. end()
    // comes last: without it, the next change of the game record would hand the game over again.
    gameReady.emit(seatsOfList(record.child("players").value()));
    entry_.setCurrentNetworkGameIdKey(game->id, game->server);
    entry_.setgamedata(gametoplay, enablelastgameset);
    end();
}

void RoomWatch::retry(Scope::Call step) {
    // Kept among the steps, so a retry does not outlive the room it was meant for.
    steps_.invoke("retry", kRetrySeconds, std::move(step));
}

// The id is taken by value because the caller's copy may belong to a listener or step that end()
// drops before the id is emitted.
void RoomWatch::giveUp(std::string roomid) {
    end();
    lost.emit(std::move(roomid));
}

}  // namespace qorva::lobby
