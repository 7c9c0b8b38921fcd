#pragma once

#include <string>

// The words of the database tree, and the preference keys that several parts share.
namespace qorva::Consts {

// The root of every game tree, and the prefix of the profile figures cached in the preferences.
inline const std::string gameNameSuffix = "QorvaGame/";
inline const std::string SERVER_TAG = "server";
inline const std::string EXITEDPLAYERS_TAG = "exitedPlayers";
inline const std::string EARNED_COINS_LIST_TAG = "earnedcoinslist";
inline const std::string USERS_TAG = "Users";
inline const std::string COINS_TAG = "coins";
inline const std::string GRADE_TAG = "grade";
inline const std::string GAMES_TAG = "Games";
inline const std::string VARS_TAG = "vars";

inline const std::string PLAYER_EXIT_SCHEDULED_BAN_TIME = "playerExitScheduledBanTime";
inline const std::string PLAYER_EXIT_BAN_PERIOD = "playerExitBanPeriod";
inline const std::string PLAYER_EXIT_TIMES_COUNT = "PlayerExitTimes";
inline const std::string PLAYER_EXIT_INTERVAL_RESET = "PlayerExitIntervalReset";

// The table's felt, which the lobby's settings choose. Both read the same default, so that the settings of a new
// profile mark the felt its table shows.
inline const std::string PLAY_BACKGROUND = "PlayBackground";
inline const std::string DEFAULT_PLAY_BACKGROUND = "5";

}  // namespace qorva::Consts

// The names that scenes are loaded by.
namespace qorva::scenes {

inline const std::string kLobby = "loginpage3";
inline const std::string kTable = "gameplay14";
inline const std::string kHubMenu = "Mainmenu";

}  // namespace qorva::scenes
