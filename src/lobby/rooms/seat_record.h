// A seat as the database holds it: in a private room, a social room, a start request and a game's record.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/records.h"
#include "rules/seat.h"
#include "tree/value.h"

namespace qorva::lobby {

// The four seats of a table that is being gathered, in playing order. A free seat is empty.
using SeatMap = std::array<std::optional<WaitingPlayer>, rules::kSeatCount>;

// The user's own seat.
WaitingPlayer seatOf(const User& user, int selectedGrade, int selectedShots);

tree::Object setPlayerToDictionary(const WaitingPlayer& player);
WaitingPlayer getPlayerFromDictionary(const tree::Value& record);

// "player1" for seat 0: a private room's key for that seat.
std::string seatKey(int seat);
SeatMap seatsOfPrivateRoom(const tree::Value& room);
// The first four of a social room's or a game's "players".
SeatMap seatsOfList(const tree::Value& players);
// Whether a seat of a social room, or of its game, says all that its seat in the waiting room shows: the player's
// name, id and picture, and whether they are a computer and a VIP.
bool isWholeSocialSeat(const tree::Value& record);
// The first four of a social room's "players". A record that is not whole leaves its seat as a free one.
SeatMap seatsOfSocialRoom(const tree::Value& players);

std::optional<int> findSeat(const SeatMap& seats, const std::string& userId);
std::optional<int> firstFreeSeat(const SeatMap& seats);

// The "players" of a start request: computers take the free seats.
tree::Object startingPlayers(const SeatMap& seats);

}  // namespace qorva::lobby
