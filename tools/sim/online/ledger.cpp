/*
 * Works out what each person's account should hold after the game and compares it with what the
 * server stored. The constructor notes the figures beforehand, so it has to run before any points
 * are credited, and checkCredited() only makes sense once they have been. Both read through the
 * same conversion, which strips the period's start from weekly and monthly coins.
 */
#include "sim/online/ledger.h"

#include <algorithm>
#include <stdexcept>

namespace qorva::sim {
namespace {

// A weekly or monthly figure is the period's start, followed by its coins in six digits.
constexpr std::int64_t kPeriodScale = 1'000'000;

}  // namespace

Ledger::Ledger(World& world, const OnlineParty& party, const Participants& people) : world_(world), party_(party) {
    for (const Participant& person : people) {
        if (world.random().chance(0.8)) inventPast(person.seat);
        // Read back from the server, so that an account without a past is noted too, with zeros.
        before_[person.seat] = read(person.seat);
    }
}

void Ledger::inventPast(rules::Seat seat) {
    const auto store = [&](const std::string& key, std::int64_t base, int most) {
        world_.server().set("Users/" + party_.ids[seat] + "/" + key, base + world_.random().between(0, most));
    };
    store("coins", 0, 500);
    store("coins_weekly", periodBase("weekly"), 200);
    store("coins_monthly", periodBase("monthly"), 400);
    store("wins", 0, 9);
    store("loses", 0, 9);
}

boost::json::object Ledger::checkCredited() const {
    const table::Award award = party_.node().award.value();
    boost::json::object record;
    for (const auto& [seat, before] : before_) {
        const int points = pointsOf(seat, award);
        // Each figure stops at zero by itself: with -40 points, 100 coins become 60 while 10
        // weekly coins become 0.
        const auto credited = [points](std::int64_t coins) { return std::max<std::int64_t>(0, coins + points); };
        // A leave is neither a win nor a loss.
        const bool left = exitsOf(seat).has_value();
        const int won = award.winners[seat] && !left ? 1 : 0;
        check(seat, {credited(before.coins), credited(before.weekly), credited(before.monthly), before.wins + won,
                     before.losses + (left ? 0 : 1 - won)});
        record[party_.ids[seat]] = points;
    }
    return record;
}

int Ledger::pointsOf(rules::Seat seat, const table::Award& award) const {
    // The cases are tried in order: a leaver pays for the leaves whatever the result, then comes
    // the private game with one person left, then the stake.
    const bool isPrivate = party_.get("type").text() == "Private";
    // Leaving costs 40 for each leave of the count, in a private game too.
    if (const auto exits = exitsOf(seat)) return -40 * static_cast<int>(*exits);
    // before_ holds only the people, so seats played by the computer do not count as stayed.
    const auto stayed = std::ranges::count_if(before_, [this](const auto& each) { return !exitsOf(each.first); });
    const bool won = award.winners[seat];
    if (stayed == 1 && isPrivate) return won ? 1 : -1;
    const int stake = award.earningPoints[seat];
    // The division drops the fraction: a stake of 25 costs a loser 12. A winner gets 25, or 50
    // when the award is marked as seeked.
    return !won ? -stake / 2 : award.seeked ? 2 * stake : stake;
}

std::optional<std::int64_t> Ledger::exitsOf(rules::Seat seat) const {
    return party_.get("exitedPlayers/" + party_.ids[seat]).integer();
}

Ledger::Figures Ledger::read(rules::Seat seat) const {
    const cloud::Snapshot user = world_.server().get("Users/" + party_.ids[seat]);
    const auto figure = [&](const std::string& key) { return user.child(key).integer().value_or(0); };
    const auto ofPeriod = [&](const std::string& period) {
        const std::int64_t stored = figure("coins_" + period);
        // A missing or zero figure has no period in it, and subtracting the base would make it
        // hugely negative.
        return stored == 0 ? 0 : stored - periodBase(period);
    };
    return {figure("coins"), ofPeriod("weekly"), ofPeriod("monthly"), figure("wins"), figure("loses")};
}

void Ledger::check(rules::Seat seat, const Figures& due) const {
    const Figures stored = read(seat);
    for (const auto& [name, figure] : {std::pair{"coins", &Figures::coins},
                                       {"weekly coins", &Figures::weekly},
                                       {"monthly coins", &Figures::monthly},
                                       {"wins", &Figures::wins},
                                       {"losses", &Figures::losses}}) {
        // Stops at the first figure that differs, with total coins looked at first.
        if (stored.*figure == due.*figure) continue;
        throw std::runtime_error("seat " + std::to_string(seat) + " has " + std::to_string(stored.*figure) + " " +
                                 name + ", not " + std::to_string(due.*figure));
    }
}

std::int64_t Ledger::periodBase(const std::string& period) const {
    // With a period start of 7, the base is 7000000 and 120 coins are stored as 7000120. The start
    // must be on the server, since value() throws without it.
    return world_.server().get("consts/top_players/" + period + "_timestamp").integer().value() * kPeriodScale;
}

}  // namespace qorva::sim
