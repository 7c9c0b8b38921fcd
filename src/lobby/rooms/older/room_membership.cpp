/*
 * Moves players into and out of shared rooms by transactions on the room record, with
 * addRoomMember() and removeRoomMember() as their bodies. A search ends in manageroom(), either
 * with the room it found or with the key of a new one, and once the user's own join has landed,
 * the watch follows the room. The watch's currentroomid is set before the join is sent; a late
 * answer is compared with it and does not start following a room that the user has left meanwhile.
 */
#include "lobby/rooms/older/room_membership.h"

#include "lobby/rooms/older/older_nodes.h"

namespace qorva::lobby {
namespace {

constexpr int kQorvaHands = 5;

}  // namespace

// The grade and the number of hands matter only when the room has yet to be created. For a room
// that exists, addRoomMember() uses only the private flag.
RoomTerms RoomMembership::terms(const std::string& roomid) const {
    return {.roomid = roomid,
            .makingprivateroom = watch_.makingprivateroom,
            .grade = shell_.user->grade,
            .selectedShots = shell_.gameName == rules::GameName::QORVA ? kQorvaHands : rules::kTarneebHands};
}

void RoomMembership::manageroom(const std::string& roomid, const User& user0, Done done) {
    if (roomid.empty() || shell_.userId().empty()) return;
    const bool joins = user0.id == shell_.userId();
    if (joins) watch_.currentroomid = roomid;

    // The terms are taken once, here, because a transaction may run its body more than once and
    // each run must see the same values.
    const auto add = [user0, terms = terms(roomid)](tree::Value& room) { return addRoomMember(room, user0, terms); };
    nodes::sharedRooms(shell_.device).child(roomid).transact(scope_, add, [=, this](const auto& room) {
        // Adding somebody else leaves the watch alone: `joins` is then false, and only the record
        // changes.
        const bool stillWanted = joins && watch_.currentroomid == roomid;
        if (succeeded(room) && stillWanted) watch_.setroompendingdata(roomid);
        // addRoomMember() aborts when others have filled the room between the search and the join,
        // so the search starts again.
        if (room.failedWith(cloud::ErrorCode::Aborted) && stillWanted) return checkifthereroom();
        if (done) done(room.ok());
    });
}

void RoomMembership::createnewroom(Done done) {
    // This has to come before manageroom(), which sets the currentroomid that end() clears.
    watch_.end();
    // push() supplies an unused key. No record stands under it yet, so addRoomMember() builds one
    // from the terms.
    manageroom(nodes::sharedRooms(shell_.device).push().key(), *shell_.user, std::move(done));
}

void RoomMembership::checkifthereroom() {
    // This must match the tag that setFull() writes. For grade 3 it asks for "False_3"; a full
    // room's tag begins with "True_", and a private one's ends in "privateroom".
    const std::string open = "False_" + std::to_string(shell_.user->grade);
    const cloud::Query newest =
        nodes::sharedRooms(shell_.device).orderByChild("full_grade").equalTo(tree::Value(open)).limitToLast(1);
    newest.get(scope_, [this](const auto& found) {
        if (!succeeded(found)) {
            scope_.invoke("checkifthereroom", 1, [this] { checkifthereroom(); });
            return;
        }
        // Also when a room is found: a stranger's room is joined as the open room it is. Joined as one of the user's
        // own, it would be tagged as private, hidden from the strangers still searching, and its game awaited until
        // invitations that nobody sent were accepted.
        watch_.makingprivateroom = false;
        if (!found->exists()) return createnewroom();
        manageroom(found->children().front().child("id").text(), *shell_.user);
    });
}

void RoomMembership::addplayertoaccepted(const std::string& roomid) {
    const cloud::Reference accepted = nodes::sharedRooms(shell_.device).child(roomid + "/accepted/" + shell_.userId());
    accepted.set(scope_, "true", [this, roomid](const cloud::Status& written) {
        // Only a lost connection is worth another try, a second later, and only while the user
        // still waits for this same room.
        if (succeeded(written) || !isConnectionFailure(written.error())) return;
        scope_.invoke("addplayertoaccepted", 1, [this, roomid] {
            if (watch_.currentroomid == roomid) addplayertoaccepted(roomid);
        });
    });
}

void RoomMembership::removefromroom(const std::string& roomid) {
    if (roomid.empty() || shell_.userId().empty()) return;
    kRoomsLog.info("removefromroom transcation");
    // The watch stops before the membership is removed. Otherwise it would see a room without the
    // user and could report it as lost.
    if (watch_.currentroomid == roomid) {
        watch_.end();
        watch_.enablelastgameset = false;
        left.emit();
    }
    if (watch_.makingprivateroom) removeroomfrommyrooms(roomid);
    // The consent to play ends with the membership; while it stands, nobody can invite the user to this room again.
    nodes::roomPending(shell_.device, shell_.userId()).transact(scope_, [roomid](tree::Value& pending) {
        // The record is cleared only if it still names this room, so a consent given to another
        // room since then survives.
        if (tree::asText(tree::at(pending, "room/roomid")) == roomid) pending = nullptr;
        return cloud::Verdict::Commit;
    });
    const auto leave = [userId = shell_.userId()](tree::Value& room) { return removeRoomMember(room, userId); };
    nodes::sharedRooms(shell_.device).child(roomid).transact(scope_, leave, succeeded<cloud::Snapshot>);
}

void RoomMembership::removeroomfrommyrooms(const std::string& roomid) {
    nodes::myRooms(shell_.device, shell_.userId()).child(roomid).remove(scope_);
}

}  // namespace qorva::lobby
