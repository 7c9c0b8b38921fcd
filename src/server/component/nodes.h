// The nodes that the component reads and writes. All lie on the default instance, but for a game's own.
#pragma once

#include "tree/path.h"

namespace qorva::server::nodes {

inline const tree::Path kUsers{"Users"};
inline const tree::Path kMaintenance{"Maintance/active"};
inline const tree::Path kPeriodStarts{"consts/top_players"};

inline const tree::Path kWaitingPlayers{"QorvaGame/WaitingPlayers"};
inline const tree::Path kSocialRooms{"QorvaGame/SocialRooms"};
inline const tree::Path kPrivateRooms{"QorvaGame/PrivateRooms"};
inline const tree::Path kRoomsPending{"QorvaGame/RoomsPending"};
inline const tree::Path kGamesPending{"QorvaGame/GamesPending"};
inline const tree::Path kGames{"QorvaGame/Games"};
inline const tree::Path kScoring{"QorvaGame/Scoring"};

// The older room flow.
inline const tree::Path kOlderRooms{"QorvaGame/rooms"};
inline const tree::Path kOlderRoomPending{"QorvaGame/RoomPending"};
inline const tree::Path kMyRooms{"QorvaGame/MyRooms"};
inline const tree::Path kNotifications{"QorvaGame/Notifications"};
inline const tree::Path kUsersByName{"QorvaGame/Users"};

// The component's own, which no app may read.
inline const tree::Path kRunningGames{"QorvaGame/RunningGames"};
inline const tree::Path kUserNames{"QorvaGame/UserNames"};

// Within a game.
inline const tree::Path kCurrentAction{"actions/current action"};

}  // namespace qorva::server::nodes
