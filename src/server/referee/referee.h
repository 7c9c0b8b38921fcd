// The referee of every game: it judges the moves that seated devices write (moves/judge.h), makes every deal after the
// first, and counts the leaves. For the deals it keeps, in the instance's vault, the cards of each hand's tricks in the
// order they were taken, and gathers the deck from them as a table gathers its cards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "server/data/asking.h"
#include "server/data/vault.h"
#include "server/refusal.h"

namespace qorva::server {

class Referee {
public:
    // What the referee keeps for a write, done once every change of the write has been judged.
    using Effect = std::function<void()>;

    Referee(Vault& vault, std::function<std::uint64_t()> random) : vault_(vault), random_(std::move(random)) {}

    // Judges a change that the access table let a seated user make to a game, and puts into it what the server decides
    // itself: the time, the deal and the leave count; and it judges each new chat message. Throws a Refusal that names
    // the rule broken.
    std::vector<Effect> judge(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    // What it kept for a game goes with the game.
    std::vector<Effect> forget(const RecordChange& change);

private:
    std::vector<Effect> judgeMove(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    std::vector<Effect> judgePresence(const Asking& asking, const Change& change);
    static Refusal refused(const Asking& asking, const std::string& rule);
    void countLeave(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now) const;
    static void judgeMessage(const Asking& asking, const Change& change, std::int64_t now);

    Vault& vault_;
    std::function<std::uint64_t()> random_;
};

// A user's leaves on one day, as the server has counted them: {"day": days since 1970 (UTC), "count"}. The user's
// record keeps it under "exits", and each seat of a game the count when the user was seated, under "exitsToday".
struct LeavesOfADay {
    static constexpr std::string_view kInUser = "exits";
    static constexpr std::string_view kInSeat = "exitsToday";
    static constexpr int kMostCounted = 1000;

    std::int64_t day = 0;
    int count = 0;

    static LeavesOfADay read(const tree::Value& stored);
    tree::Object stored() const { return {{"day", day}, {"count", count}}; }
    // The count on that day; none when what is kept is of another day.
    int on(std::int64_t today) const { return day == today ? count : 0; }
    LeavesOfADay oneMore(std::int64_t today) const { return {today, std::min(on(today) + 1, kMostCounted)}; }
};

std::int64_t dayOf(std::int64_t unixMilliseconds);

}  // namespace qorva::server
