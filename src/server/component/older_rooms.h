// The server's share of the older room flow, in which a member's device creates the game on the default instance,
// naming only its four members in the room's order. The server seats them from their user records and makes the first
// deal, its points and its entry in one decision; from then on the game is kept like any other. Rooms that never came
// to a game are removed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/component/people.h"
#include "server/component/running_games.h"
#include "server/component/waiting_rooms.h"

namespace qorva::server {

class OlderRooms {
public:
    OlderRooms(Context& context, const RunningGames& games, WaitingRooms& waitingRooms);

    void tick();

private:
    struct Room {
        tree::Value record;
        std::int64_t expires = 0;
    };

    void gamesChanged(const tree::Value& changes);
    void adopt(const std::string& id);
    void adopt(const std::string& id, const tree::Value& game);
    void deal(const std::string& id, const tree::Value& game, const std::vector<std::string>& members,
              const People& people);
    void drop(const std::string& id, const std::string& reason);
    void removeRoom(const std::string& id, const tree::Value& record);

    Context& context_;
    const RunningGames& games_;
    WaitingRooms& waitingRooms_;
    std::set<std::string> toAdoptAgain_;
    // The members of the deals still being written, each with the game: until then no entry tells of their seats.
    std::map<std::string, std::string> dealing_;
    std::map<std::string, Room> rooms_;
    std::vector<PrivilegedClient::Listening> listening_;
};

}  // namespace qorva::server
