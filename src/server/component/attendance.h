// Keeps the rooms to those who really wait in them: it takes away the seat of a user whose app or account has gone,
// and every seat of a user but the latest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/component/context.h"
#include "server/component/people.h"
#include "server/component/waiting_rooms.h"

namespace qorva::server {

class Attendance {
public:
    Attendance(Context& context, WaitingRooms& rooms) : context_(context), rooms_(rooms) {}

    void tick();
    // Somebody has left the social room, or was taken out of it.
    void noteLeaver(const std::string& uid, const std::string& room) { leavers_.emplace_back(uid, room); }
    // Somebody was seen seated in the social room, first at the server's time `now`.
    void noteArrival(const std::string& uid, const std::string& room, std::int64_t now);
    // Since when the user has sat in this social room, by the server's clock; also after they missed their seat there.
    std::optional<std::int64_t> satSince(const std::string& uid, const std::string& room) const;
    // Whether the user lost their seat in this social room a moment ago, only for being out of reach. Their app, once
    // back, believes that it still waits there.
    bool missed(const std::string& uid, const std::string& room) const { return missed_.contains({uid, room}); }

private:
    void callRoll();
    void judge(const People& people);
    bool hasGone(const Person& person, const RoomId& room);
    void forgetLeavers();

    Context& context_;
    WaitingRooms& rooms_;
    bool calling_ = false;
    std::int64_t nextCall_ = 0;
    std::int64_t nextPrivateCall_ = 0;
    std::map<std::string, std::int64_t> awaySince_;
    std::map<std::pair<std::string, std::string>, std::int64_t> missed_;
    std::vector<std::pair<std::string, std::string>> leavers_;
    // Each user's latest social room, with the time they were first seen in it.
    std::map<std::string, std::pair<std::string, std::int64_t>> sitting_;
};

}  // namespace qorva::server
