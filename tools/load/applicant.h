// A connection that does what an app does to get a social game: it has a user record, listens for its announcement,
// and writes a request.
#pragma once

#include <string>
#include <vector>

#include "load/client.h"

namespace qorva::load {

// What an app writes as a new user's record, and to ask for a social game at the lowest stake.
tree::Object newUser(const std::string& uid);
tree::Object socialRequest(const std::string& uid, int shots);

class Applicant {
public:
    struct Announcement {
        std::string game;
        std::string server;
    };

    Applicant(boost::asio::io_context& io, const server::InstanceAddress& address, Guest guest);

    const Guest& guest() const { return guest_; }
    bool isReady() const { return client_.isAnswered(); }
    void ask(int shots);
    const std::vector<Announcement>& announcements() const { return announcements_; }

private:
    Guest guest_;
    Client client_;
    std::vector<Announcement> announcements_;
};

}  // namespace qorva::load
