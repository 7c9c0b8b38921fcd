// Turns requests into seats and games, all within one decision. It reads nothing itself: it is given what is known of
// the people concerned, and the decision rests on that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/component/attendance.h"
#include "server/component/people.h"
#include "server/component/running_games.h"
#include "server/component/waiting_rooms.h"

namespace qorva::server {

struct Verdict {
    enum class Kind {
        Served,
        Dropped,
        // It may hold later: its user is out of reach, say.
        Postponed,
        // It holds at a time to come, and waits for it however long that is.
        Held,
    };
    Kind kind = Kind::Served;
    std::string reason;
};

class Seating {
public:
    struct Parts {
        Context& context;
        WaitingRooms& rooms;
        Attendance& attendance;
        RunningGames& games;
    };

    Seating(Parts parts, const People& people, Decision& decision)
        : parts_(parts), people_(people), decision_(decision), draft_(parts.rooms, decision) {}

    Verdict serve(const PlayRequest& request);

private:
    Verdict serveSocial(const PlayRequest& request);
    Verdict startPrivate(const PlayRequest& request);
    Verdict serveFill(const PlayRequest& request, const Person& person);
    // Since `askedAt`, the arrival of the request that seats them.
    RoomId seat(const GameSeat& player, Terms terms, std::int64_t askedAt, std::optional<RoomId> room = std::nullopt);
    // Whether everybody seated there is among the people looked up.
    bool knowsAll(const RoomId& room) const;
    // Takes out of the room, and out of every other, each member who may not be seated now.
    void turnAwayUnfit(const RoomId& room);
    void closeSocial(const RoomId& room);
    void start(const NewGame& game, const std::string& socialRoom);
    bool hasGame(const Person& person) const;
    // What is true of the person at this moment: a record and no block, no game, and no ban where bans count.
    bool maySitNow(const Person& person, bool bansCount) const;

    Parts parts_;
    const People& people_;
    Decision& decision_;
    RoomDraft draft_;
    std::set<std::string> started_;
};

}  // namespace qorva::server
