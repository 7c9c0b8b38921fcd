#include "sim/online/online.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <stdexcept>

#include "sim/online/faults.h"
#include "sim/online/way_in.h"
#include "sim/online/witness.h"

namespace qorva::sim {
namespace {

// Without faults a move comes within a turn's time. With them, a lone player can be cut off several times in a row.
constexpr double kStalledSeconds = 25;
constexpr double kStalledSecondsWithFaults = 400;

bool seesResults(const Participant& person) {
    return person.table() != nullptr && person.phone.shows("endgameview");
}

double playGame(const Options& options, std::uint64_t seed, const rules::GameRules& rules, GameLog& log,
                std::vector<double>& catchUps) {
    World world(seed);
    std::vector<Phone*> phones;
    for (int count = 0; count < options.humans; ++count) {
        phones.push_back(&world.addPhone());
        phones.back()->link().setDelay(world.random().real(0, 0.12), 0.04);
    }
    const OnlineParty party = enterGame(world, phones, rules);

    Participants people;
    for (Phone* phone : phones) people.emplace_back(*phone, party.seatOf(*phone)).playing.emplace(world, *phone);
    Witness witness(world, party, people, log, !options.faults);
    std::optional<Faults> faults;
    if (options.faults) faults.emplace(world, party, people, catchUps);

    const auto runUntil = [&](const char* otherwise, auto reached) {
        while (!reached()) {
            world.step();
            witness.look();
            const double patience = faults ? kStalledSecondsWithFaults : kStalledSeconds;
            if (world.now() - witness.lastMoveAt() > patience) throw std::runtime_error(otherwise);
        }
    };
    runUntil("the game stalled", [&] { return witness.gameOver(); });
    if (faults) faults->subside();
    runUntil("a device never caught up", [&] { return !faults || faults->over(); });
    for (const Participant& person : people) {
        runUntil("a device never showed the results", [&] { return person.left || seesResults(person); });
    }
    runUntil("no scoring record was written", [&] { return witness.scored(); });
    for (const Participant& person : people) {
        if (!person.left) witness.readResultsOf(person);
    }
    return world.now();
}

void reportCatchUps(std::vector<double> seconds) {
    if (seconds.empty()) return;
    std::ranges::sort(seconds);
    std::cerr << std::fixed << std::setprecision(2) << "In step again after " << seconds.size() << " cut links: median "
              << seconds[seconds.size() / 2] << " s, longest " << seconds.back() << " s.\n";
}

}  // namespace

bool playOnline(const Options& options) {
    std::vector<double> catchUps;
    const bool allWell = playGames(options, [&](std::uint64_t seed, const rules::GameRules& rules, GameLog& log) {
        return playGame(options, seed, rules, log, catchUps);
    });
    reportCatchUps(std::move(catchUps));
    return allWell;
}

}  // namespace qorva::sim
