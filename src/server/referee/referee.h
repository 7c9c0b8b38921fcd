// The referee of every game: it judges the moves that seated devices write (moves/judge.h), makes every deal after the
// first, and counts the leaves. For the deals it keeps, in the instance's vault, the cards of each hand's tricks in the
// order they were taken, and gathers the deck from them as a table gathers its cards.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/access/access_table.h"
#include "server/data/vault.h"

namespace qorva::server {

class Referee {
public:
    // What the referee keeps for a write, done once every change of the write has been judged.
    using Effect = std::function<void()>;

    Referee(Vault& vault, std::function<std::uint64_t()> random) : vault_(vault), random_(std::move(random)) {}

    // Judges a change that the access table let a seated user make to a game, and puts into it what the server decides
    // itself: the time, the deal and the leave count. Throws a Refusal that names the rule broken.
    std::vector<Effect> judge(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    // What it kept for a game goes with the game.
    std::vector<Effect> forget(const RecordChange& change);

private:
    std::vector<Effect> judgeMove(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    void countLeave(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now) const;

    Vault& vault_;
    std::function<std::uint64_t()> random_;
};

// A seated user's leaves of the day, as the server counted them when it seated the user: {"day", "count"}, the day
// in days since 1970 (UTC).
inline constexpr std::string_view kLeavesOfTheDay = "exitsToday";
std::int64_t dayOf(std::int64_t unixMilliseconds);

}  // namespace qorva::server
