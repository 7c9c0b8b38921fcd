// Reading the fields of a game's node. Other devices wrote them, so nothing is taken on trust: whatever is not
// what it should be throws UnreadableNode.
#pragma once

#include <algorithm>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/seat.h"

namespace qorva::moves {

struct UnreadableNode : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The user ids of the seats, the local player's first.
using SeatIds = rules::PerSeat<std::string>;

std::optional<rules::Seat> findSeat(const SeatIds& ids, std::string_view id);

// The seats as the device at `seat` numbers them, its own first.
template <class T>
rules::PerSeat<T> fromSeat(rules::PerSeat<T> seats, rules::Seat seat) {
    std::ranges::rotate(seats, seats.begin() + seat);
    return seats;
}
rules::Seat seatOf(const SeatIds& ids, std::string_view id);

// A number reads the same whether it is stored as a number or as text. An absent one is 0.
std::int64_t getLongValue(const boost::json::object& map, std::string_view key);
int getIntValue(const boost::json::object& map, std::string_view key);
double getFloatValue(const boost::json::object& map, std::string_view key);
int parseInt(std::string_view text);

// Absent ones are empty.
std::string_view getText(const boost::json::object& map, std::string_view key);
const boost::json::object& getMap(const boost::json::object& map, std::string_view key);

// Both partners hold their team's figure, under the prefix and their id.
rules::PerTeam getTeams(const boost::json::object& map, const std::string& prefix, const SeatIds& ids);

// The map under the key, made when there is none.
boost::json::object& editMap(boost::json::object& map, std::string_view key);

}  // namespace qorva::moves
