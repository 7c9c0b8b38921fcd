// Four signed-in connections that listen to their game and in turn write a 2 KB current action by compare-and-set,
// the next as soon as all four have seen the last.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "load/client.h"
#include "load/figures.h"
#include "load/server_process.h"

namespace qorva::load {

class Table {
public:
    static constexpr std::size_t kSeats = 4;

    // Has `admin`, a privileged client of `instance`, create the game, and sits down.
    Table(boost::asio::io_context& io, const server::InstanceAddress& instance, Client& admin, const std::string& id,
          std::span<const Guest> players);

    bool isSeated() const { return listening_ == kSeats; }
    void play(Clock::time_point until);
    // No move is under way.
    bool isQuiet() const;
    bool hasEnded() const;

    const tree::Path& actionPath() const { return actionPath_; }
    std::int64_t acknowledged() const { return acknowledged_; }
    // Moves that were refused, or that a seat did not get to see.
    std::int64_t faults() const { return faults_ + (unseen_ > 0 ? 1 : 0); }
    const std::vector<double>& latenciesMs() const { return latenciesMs_; }

private:
    void move();
    void see(std::string_view event);

    tree::Path actionPath_;
    std::deque<Client> seats_;
    std::size_t listening_ = 0;
    std::string beforeStep_;  // The text of an action, up to its step and from there on.
    std::string afterStep_;
    std::string current_;
    std::int64_t step_ = 0;
    std::int64_t acknowledged_ = 0;
    std::int64_t faults_ = 0;
    std::size_t unseen_ = 0;
    Clock::time_point began_;
    Clock::time_point until_;
    std::vector<double> latenciesMs_;
};

}  // namespace qorva::load
