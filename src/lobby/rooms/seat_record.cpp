/*
 * Translates seats between WaitingPlayer and the database's tree records, and searches the
 * resulting seat maps. A private room keeps its seats under named keys, so a gap stays a gap,
 * while a "players" list is read in the order of its children. Reading is lenient, with defaults
 * for numbers and flags that cannot be read; only the social rooms add a check for whole records.
 * The functions share no state.
 */
#include "lobby/rooms/seat_record.h"

namespace qorva::lobby {

using tree::child;

WaitingPlayer seatOf(const User& user, int selectedGrade, int selectedShots) {
    WaitingPlayer player;
    player.id = user.id;
    player.username = user.username;
    player.playerPhoto = user.photo;
    player.playerGrade = user.grade;
    player.selectedGrade = selectedGrade;
    player.selectedShots = selectedShots;
    player.isVip = user.isVIP;
    return player;
}

tree::Object setPlayerToDictionary(const WaitingPlayer& player) {
    tree::Object record;
    // A text that is not present gets no key at all, whereas the numbers and flags are written
    // each time.
    if (player.username.present()) record["playerName"] = player.username.str();
    if (player.id.present()) record["playerId"] = player.id.str();
    if (player.playerPhoto.present()) record["playerPhoto"] = player.playerPhoto.str();
    record["playerGrade"] = player.playerGrade;
    record["selectedGrade"] = player.selectedGrade;
    record["selectedShots"] = player.selectedShots;
    record["isComputer"] = player.isComputer;
    record["isVip"] = player.isVip;
    return record;
}

WaitingPlayer getPlayerFromDictionary(const tree::Value& record) {
    // A number that is missing or cannot be read as an integer becomes 0, so the caller cannot
    // tell it from a stored 0.
    const auto number = [&](std::string_view key) {
        return static_cast<int>(tree::asInteger(child(record, key)).value_or(0));
    };
    WaitingPlayer player;
    player.username = tree::asText(child(record, "playerName"));
    player.id = tree::asText(child(record, "playerId"));
    player.playerPhoto = tree::asText(child(record, "playerPhoto"));
    player.playerGrade = number("playerGrade");
    player.selectedGrade = number("selectedGrade");
    player.selectedShots = number("selectedShots");
    player.isComputer = tree::asBool(child(record, "isComputer")).value_or(false);
    player.isVip = tree::asBool(child(record, "isVip")).value_or(false);
    return player;
}

std::string seatKey(int seat) {
    return "player" + std::to_string(seat + 1);
}

SeatMap seatsOfPrivateRoom(const tree::Value& room) {
    SeatMap seats;
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        const tree::Value& record = child(room, seatKey(seat));
        // Whatever is not an object, a missing key included, leaves the seat free.
        if (record.is_object()) seats[seat] = getPlayerFromDictionary(record);
    }
    return seats;
}

SeatMap seatsOfList(const tree::Value& players) {
    SeatMap seats;
    const auto records = tree::children(players);
    // Stops at the shorter of the two: two records leave seats 2 and 3 free, and a fifth record is
    // ignored.
    for (std::size_t seat = 0; seat < seats.size() && seat < records.size(); ++seat) {
        seats[seat] = getPlayerFromDictionary(*records[seat].value);
    }
    return seats;
}

// The grades and the shots are not asked for; a record without them still counts as whole, and
// they read as 0.
bool isWholeSocialSeat(const tree::Value& record) {
    const auto isText = [&](std::string_view key) { return tree::asText(child(record, key)).has_value(); };
    const auto isFlag = [&](std::string_view key) { return tree::asBool(child(record, key)).has_value(); };
    return isText("playerName") && isText("playerId") && isText("playerPhoto") && isFlag("isComputer") &&
           isFlag("isVip");
}

SeatMap seatsOfSocialRoom(const tree::Value& players) {
    SeatMap seats = seatsOfList(players);
    const auto records = tree::children(players);
    for (std::size_t seat = 0; seat < seats.size() && seat < records.size(); ++seat) {
        // Clearing by the same index keeps the others in their seats: if the second of three
        // records is not whole, seats 0 and 2 stay taken and seat 1 is free.
        if (!isWholeSocialSeat(*records[seat].value)) seats[seat].reset();
    }
    return seats;
}

std::optional<int> findSeat(const SeatMap& seats, const std::string& userId) {
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        // Free seats are passed over, and should an id stand twice, the lower seat is given.
        if (seats[seat] && seats[seat]->id == userId) return seat;
    }
    return std::nullopt;
}

std::optional<int> firstFreeSeat(const SeatMap& seats) {
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        if (!seats[seat]) return seat;
    }
    return std::nullopt;
}

tree::Object startingPlayers(const SeatMap& seats) {
    tree::Object players;
    for (int seat = 0; seat < rules::kSeatCount; ++seat) {
        // A seat held by a computer is treated like a free one, and both get a new WaitingPlayer
        // made from the seat number plus one. With people in seats 0 and 2, keys "1" and "3" hold
        // WaitingPlayer(2) and WaitingPlayer(4). The keys count from 0, unlike those of seatKey().
        const bool person = seats[seat] && !seats[seat]->isComputer;
        players[std::to_string(seat)] = setPlayerToDictionary(person ? *seats[seat] : WaitingPlayer(seat + 1));
    }
    return players;
}

}  // namespace qorva::lobby
