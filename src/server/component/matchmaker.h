// Works off the waiting list in rounds. A round takes the oldest requests, looks their users up, and makes one
// decision that seats them and removes the requests; so the more arrive together, the fewer commits each costs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/component/seating.h"

namespace qorva::server {

class Matchmaker {
public:
    Matchmaker(Context& context, RunningGames& games);

    void tick();
    // Who waits where. Whoever seats somebody in a game by another way takes them out of these in the same decision.
    WaitingRooms& rooms() { return rooms_; }

private:
    struct Waiting {
        tree::Value record;
        std::optional<PlayRequest> request;
        std::int64_t since = 0;
        bool wasPostponed = false;
    };
    using Keys = std::vector<std::string>;

    void roomChanged(const RoomId& id, const tree::Value& room);
    void requestChanged(const std::string& key, const tree::Value& record);
    void beginRound();
    std::set<std::string> usersIn(const Keys& keys) const;
    void decide(const Keys& keys, const People& people);
    Verdict judge(const Waiting& waiting, Seating& seating) const;
    void endRound(const Keys& taken, std::optional<tree::wire::Error> error);

    Context& context_;
    RunningGames& games_;
    WaitingRooms rooms_;
    Attendance attendance_{context_, rooms_};
    std::map<std::string, Waiting> requests_;
    // Each request is in one of these, or in the round.
    std::set<std::string> ready_;
    std::set<std::string> postponed_;
    std::size_t roundSize_;
    bool inRound_ = false;
    std::vector<PrivilegedClient::Listening> listening_;
};

}  // namespace qorva::server
