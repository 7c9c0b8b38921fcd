/*
 * Reads and edits shared room records as values, without touching the store itself. The two edits
 * serve as transaction bodies: they parse the record, change the list of members, and write the
 * member maps and the fullness tag back together. These have to agree, because searches go by the
 * tag, and names and photos are looked up by the ids in the player list. From a full room, the
 * last function makes the record with which its game begins.
 */
#include "lobby/rooms/older/shared_room.h"

#include <algorithm>

#include "tree/wire.h"

namespace qorva::lobby {
namespace {

using tree::child;
using tree::Value;

// What cannot be read as text becomes `absent`, so an incomplete record still parses. numberOf()
// likewise falls back to 0.
std::string textOf(const Value& value, const std::string& absent = "") {
    return tree::asText(value).value_or(absent);
}

int numberOf(const Value& value) {
    return static_cast<int>(tree::asInteger(value).value_or(0));
}

void setMembers(Value& room, const std::vector<WaitingPlayer>& members) {
    tree::Object players, names, images;
    for (const WaitingPlayer& member : members) {
        // The number of entries so far gives the next seat, so there are no gaps: when the second
        // of three members leaves, the third moves from index 2 to index 1.
        players[seatKey(static_cast<int>(players.size()))] = member.id.str();
        names[member.id.str()] = member.username.str();
        images[member.id.str()] = member.playerPhoto.str();
    }
    // The maps are replaced as a whole, which also removes the name and photo of a member who has
    // left.
    room.as_object()["players"] = std::move(players);
    room.as_object()["playersnames"] = std::move(names);
    room.as_object()["playersimages"] = std::move(images);
}

// Strangers search on "full_grade", and so never find a room that is tagged as private.
void setFull(Value& room, bool full, bool isPrivate) {
    // An open private room is tagged "False_privateroom". An open room whose grade reads as "2" is
    // tagged "False_2", and "True_2" once it is full.
    const std::string tag = isPrivate ? "privateroom" : textOf(child(room, "grade"), "0");
    room.as_object()["full"] = full;
    room.as_object()["full_grade"] = (full ? "True_" : "False_") + tag;
}

}  // namespace

SharedRoom::SharedRoom(const Value& record)
    : id(textOf(child(record, "id"))),
      petcoins(numberOf(child(record, "petcoins"))),
      earnedcoins(numberOf(child(record, "earnedcoins"))),
      selectedShots(numberOf(child(record, "selectedShots"))) {
    for (const tree::Child& entry : tree::children(child(record, "players"))) {
        WaitingPlayer& member = members.emplace_back();
        member.id = textOf(*entry.value);
        member.username = textOf(child(child(record, "playersnames"), member.id.str()));
        member.playerPhoto = textOf(child(child(record, "playersimages"), member.id.str()));
        member.selectedShots = selectedShots;
    }
    // Only the keys count, which are the ids of the users who accepted; the stored values are not
    // looked at.
    for (const tree::Child& entry : tree::children(child(record, "accepted"))) accepted.insert(entry.key);
}

bool SharedRoom::holds(const std::string& userId) const {
    return std::ranges::any_of(members, [&](const WaitingPlayer& member) { return member.id == userId; });
}

SeatMap SharedRoom::seats() const {
    SeatMap seats;
    // Seats beyond the last member stay empty, and members beyond the last seat are left out.
    std::copy_n(members.begin(), std::min(members.size(), seats.size()), seats.begin());
    return seats;
}

cloud::Verdict addRoomMember(Value& room, const User& user0, const RoomTerms& terms) {
    // Nothing is stored under this id yet, so the room is founded with the terms of the device
    // that joins first.
    if (!room.is_object()) {
        room =
            tree::Object{{"id", terms.roomid},   {"size", rules::kSeatCount},  {"grade", terms.grade},
                         {"petcoins", petcoins}, {"earnedcoins", earnedcoins}, {"selectedShots", terms.selectedShots}};
    }
    SharedRoom stored(room);
    // A repeated join succeeds and changes nothing. This has to be asked before full(), or a
    // member of a full room would be turned away from their own seat.
    if (stored.holds(user0.id)) return cloud::Verdict::Commit;
    if (stored.full()) return cloud::Verdict::Abort;

    stored.members.push_back(seatOf(user0, 0, 0));
    setMembers(room, stored.members);
    // Fullness is judged with the new member included: the fourth to join turns the tag from
    // "False_" to "True_".
    setFull(room, stored.full(), terms.makingprivateroom);
    return cloud::Verdict::Commit;
}

cloud::Verdict removeRoomMember(Value& room, const std::string& userId) {
    std::vector<WaitingPlayer> members = SharedRoom(room).members;
    // If the user is no member, or there is no room at all, nothing is erased and the record is
    // committed as it was.
    if (std::erase_if(members, [&](const WaitingPlayer& member) { return member.id == userId; }) > 0) {
        // An acceptance that stayed behind would be counted for whoever takes the seat next.
        tree::setAt(room, tree::Path("accepted") / userId, nullptr);
        setMembers(room, members);
        // A seat has just become free, so the room cannot be full, and its tag goes back to the
        // grade.
        setFull(room, false, false);
    }
    return cloud::Verdict::Commit;
}

tree::Object gameRecordOf(const SharedRoom& room, bool isPrivate) {
    boost::json::array players;
    // The room must be full, as members are taken by seat index without a check;
    // writegamebytranscation() is called only then.
    for (const rules::Seat seat : rules::kSeats)
        players.push_back(tree::Object{{"playerId", room.members[seat].id.str()}});
    // The game takes over the room's id, which is how the members' devices know where to listen
    // for it.
    return {{"id", room.id},
            {"server", tree::wire::kDefaultInstance},
            {"type", isPrivate ? "Private" : "Social"},
            {"selectedGrade", 0},
            {"selectedShots", room.selectedShots},
            {"players", std::move(players)},
            {"timestamp", tree::serverTimestamp()}};
}

}  // namespace qorva::lobby
