// Four signed-in connections that sit down at a game, listen to it, and play it as honest devices do: each move is a
// compare-and-set of the node that all four have seen, written through the move transaction by the seat whose move
// it is. After the award the table starts a new game.
#pragma once

#include <deque>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "load/client.h"
#include "load/figures.h"
#include "load/honest_play.h"
#include "load/server_process.h"

namespace qorva::load {

class Table {
public:
    static constexpr std::size_t kSeats = 4;

    // Has `admin`, a privileged client of `instance` that outlives the table, create the game, and sits down.
    Table(boost::asio::io_context& io, const server::InstanceAddress& instance, Client& admin, const std::string& id,
          std::span<const Guest> players, unsigned seed = 1);

    bool isSeated() const { return listening_ == kSeats && present_ == kSeats; }
    void play(Clock::time_point until);
    // Makes no move after the one under way.
    void stop() { until_ = Clock::time_point::min(); }
    // No move is under way.
    bool isQuiet() const;
    bool hasEnded() const;

    const tree::Path& actionPath() const { return actionPath_; }
    // The name of the instance that holds its game.
    const std::string& instance() const { return instance_; }
    // The seats' moves that were acknowledged, in all games.
    std::int64_t acknowledged() const { return acknowledged_; }
    // The moves of all its games that the stored action shows.
    std::int64_t landed(const tree::Value& stored) const { return movesBefore_ + movesIn(stored); }
    // Moves that were refused, or that a seat did not get to see.
    std::int64_t faults() const { return faults_ + (unseen_ > 0 ? 1 : 0); }
    // The first refusal, for the report.
    const std::string& refusal() const { return refusal_; }
    std::int64_t gamesFinished() const { return gamesFinished_; }
    const std::vector<double>& latenciesMs() const { return latenciesMs_; }
    double meanNodeBytes() const;

private:
    void move();
    void newGame();
    void see(std::string_view event);

    tree::Path actionPath_;
    std::string instance_;
    Client& admin_;
    HonestPlay play_;
    std::mt19937 random_;
    std::deque<Client> seats_;
    std::size_t listening_ = 0;
    std::size_t present_ = 0;
    tree::Value node_;  // The stored node as all seats last saw it, and its text.
    std::string current_;
    std::string expected_;  // What the seats' events must show of the move under way; empty for a new game.
    std::int64_t writes_ = 0;
    std::int64_t acknowledged_ = 0;
    std::int64_t movesBefore_ = 0;
    std::int64_t gamesFinished_ = 0;
    std::int64_t faults_ = 0;
    std::string refusal_;
    std::size_t unseen_ = 0;
    std::size_t nodeBytes_ = 0;
    Clock::time_point began_;
    Clock::time_point until_;
    std::vector<double> latenciesMs_;
};

}  // namespace qorva::load
