#pragma once

#include <functional>
#include <string>

#include "lobby/rooms/older/room_watch.h"

namespace qorva::lobby {

// The ways into a shared room and out of it.
class RoomMembership {
public:
    // Gets whether the change has landed.
    using Done = std::function<void(bool)>;

    RoomMembership(Shell& shell, RoomWatch& watch) : shell_(shell), watch_(watch), scope_(shell.device.clock()) {}

    // Makes `user0` a member. When that is the user, the room is followed from then on.
    void manageroom(const std::string& roomid, const User& user0, Done done = {});
    void createnewroom(Done done = {});
    // Joins the newest open room of the user's grade, or opens one.
    void checkifthereroom();

    void addplayertoaccepted(const std::string& roomid);
    void removefromroom(const std::string& roomid);
    void removeroomfrommyrooms(const std::string& roomid);

    // The user has left the room that was being followed.
    Signal<> left;

private:
    RoomTerms terms(const std::string& roomid) const;

    Shell& shell_;
    RoomWatch& watch_;
    Scope scope_;
};

}  // namespace qorva::lobby
