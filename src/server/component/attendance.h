// Keeps the rooms to those who really wait in them: it takes away the seat of a user whose app or account has gone,
// and every seat of a user but the latest.
#pragma once

#include <cstdint>
#include <map>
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
};

}  // namespace qorva::server
