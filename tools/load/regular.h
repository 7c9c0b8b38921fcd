// A user who plays one social game after another: asks, marks itself present, plays its seat as an honest device does
// and the moves that belong to no seat, chats, and keeps count of what the server owes. Each step follows from what
// the server shows, so a regular plays on after it was killed.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "load/applicant.h"
#include "load/figures.h"
#include "load/subscriber.h"

namespace qorva::load {

class Regular {
public:
    // `url` stays the server's through its restarts.
    Regular(boost::asio::io_context& io, std::string url, Guest guest);

    // Makes at most one move.
    void step(bool wantsAnotherGame);

    const std::string& uid() const { return uid_; }
    bool isAtRest() const { return !game_ && lobby_.isReady() && lobby_.node().is_null(); }
    std::int64_t gamesPlayed() const { return wins_ + losses_; }
    // Acknowledged moves and messages that their game lacked later.
    std::int64_t lost() const { return lost_; }
    // Whether the user's record shows every game once.
    bool isCreditedIn(const tree::Value& record) const;

private:
    struct Game {
        Applicant::Announcement announcement;
        bool present = false;
        std::int64_t lastMove = 0;  // This and the messages: our own, once acknowledged.
        std::vector<std::string> messages;
    };

    tree::Path gamePath() const;
    void wait(bool wantsAnotherGame);
    void play();
    void move(const tree::Value& action, tree::Value next);
    void finish(const tree::Value& action);

    std::string url_;
    std::string uid_;
    Subscriber lobby_;
    Subscriber table_;
    Clock::time_point askAgainAt_;
    std::optional<Game> game_;
    std::string finished_;
    std::int64_t coins_;
    std::int64_t wins_ = 0;
    std::int64_t losses_ = 0;
    std::int64_t lost_ = 0;
    std::mt19937 random_;
};

}  // namespace qorva::load
