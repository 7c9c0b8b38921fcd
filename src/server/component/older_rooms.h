// The server's share of the older room flow, in which a device creates the game on the default instance. Such a game
// gets its points and an entry, and is from then on kept like any other. Rooms that never came to a game are removed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/component/running_games.h"

namespace qorva::server {

class OlderRooms {
public:
    OlderRooms(Context& context, const RunningGames& games);

    void tick();

private:
    struct Room {
        tree::Value record;
        std::int64_t expires = 0;
    };

    void gamesChanged(const tree::Value& changes);
    void adopt(const std::string& id);
    void adopt(const std::string& id, const tree::Value& game);
    void removeRoom(const std::string& id, const tree::Value& record);

    Context& context_;
    const RunningGames& games_;
    std::set<std::string> toAdoptAgain_;
    std::map<std::string, Room> rooms_;
    std::vector<PrivilegedClient::Listening> listening_;
};

}  // namespace qorva::server
