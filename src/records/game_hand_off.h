// From a game's record in the database to the Game that the table is opened with.
#pragma once

#include <boost/json/value.hpp>
#include <string_view>
#include <variant>

#include "platform/device/preferences.h"
#include "records/records.h"

namespace qorva {

// The preferences that remember the running online game, so that it can be continued.
inline constexpr std::string_view kCurrentNetworkGameId = "currectNetworkGameId";
inline constexpr std::string_view kCurrentNetworkServer = "currectNetworkServer";
// 1 when the table was left because its game is gone; the lobby then says so.
inline constexpr std::string_view kGameIsNotAvailable = "gameIsNotAvailable";

enum class GameRecordFault {
    Missing,     // no record at all
    Incomplete,  // a required field is not there
    TooFewSeats,
    NoServer,  // a layout of record that this version of the app does not know
};

// `record` is the value of "QorvaGame/Games/<id>".
std::variant<Game, GameRecordFault> readGameRecord(const boost::json::value& record);

// Stores the game so that the next table scene opens on it.
void handOffGame(Preferences& preferences, const Game& game);

}  // namespace qorva
