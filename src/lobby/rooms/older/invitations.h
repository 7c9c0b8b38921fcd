#pragma once

#include <set>
#include <string>
#include <vector>

#include "lobby/shell/shell.h"

namespace qorva::lobby {

// Invitations to shared rooms. Those that wait for the user come up in the notice view one at a time, when no other
// way of playing is open. One that is closed without an answer comes up again in the next lobby.
class Invitations {
public:
    explicit Invitations(Shell& shell);

    void sendaddroomnotification(const std::string& to, const std::string& roomid);
    // Removes an invitation that has been answered.
    void discard(const Notification& invitation);

private:
    void listen();
    void receive(const cloud::Snapshot& records);
    void showNext();

    Shell& shell_;
    std::string listeningAs_;
    Subscription listener_;
    std::vector<Notification> waiting_;
    std::set<std::string> shown_;
    Scope scope_;
};

}  // namespace qorva::lobby
