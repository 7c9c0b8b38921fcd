#pragma once

#include <boost/json.hpp>
#include <functional>
#include <optional>

#include "harness/table_seat.h"
#include "rules/scoring.h"
#include "sim/options.h"

namespace qorva::sim {

// Follows one game move by move, throws at the first thing that breaks the rules, and writes the game's JSON line.
class GameLog {
public:
    // Online a tie goes by the last hand's tricks, against the computer to the local player.
    explicit GameLog(const rules::GameRules& rules, bool online = false) : rules_(rules), online_(online) {}

    void deal(rules::Seat opener, const rules::Hands& hands);
    void move(const table::Move& move);
    // What one device's results view shows. They must be the game's, and the same on every device.
    void results(rules::Seat seat, const ShownResults& shown);

    const rules::HandState& hand() const { return hand_; }
    rules::PerTeam totals() const { return totals_; }
    bool over() const { return end(0).has_value(); }
    boost::json::object json() const;

private:
    void record(const table::Move& move, rules::Call call);
    void record(const table::Move& move, rules::Suit trump);
    void record(const table::Move& move, rules::Card card);
    std::optional<rules::GameEnd> end(rules::Team tieWinner) const;
    boost::json::object& entry() { return hands_.back().as_object(); }

    rules::GameRules rules_;
    bool online_;
    rules::HandState hand_;
    rules::PerTeam totals_{};
    int handsPlayed_ = 0;
    std::optional<rules::Team> winner_;
    boost::json::array hands_;
    boost::json::array results_;
};

// Plays the games that the options ask for and prints a line for each, or on standard error the seed of one that
// failed. `play` fills the log, answers with the game's length in seconds, and throws when something is wrong.
bool playGames(const Options& options,
               const std::function<double(std::uint64_t seed, const rules::GameRules& rules, GameLog& log)>& play);

}  // namespace qorva::sim
