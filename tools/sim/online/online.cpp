#include "sim/online/online.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>

#include "sim/online/faults.h"
#include "sim/online/ledger.h"
#include "sim/online/way_in.h"
#include "sim/online/witness.h"

namespace qorva::sim {
namespace {

// Without faults a move comes within a turn's time. With them, a lone player can be cut off several times in a row.
constexpr double kStalledSeconds = 25;
constexpr double kStalledSecondsWithFaults = 400;
// From the apps' start to the making of the game. A social room with free seats is filled after 30 s.
constexpr double kGatheringSeconds = 60;
constexpr double kGatheringSecondsWithFaults = 3000;
constexpr int kMostAttempts = 50;

constexpr std::array kNames{"سلمى", "عمر", "Layla", "أبو يوسف"};

// Gathered over all games, for standard error.
struct Tally {
    std::vector<double> catchUps;
    std::map<std::string, int> refused;
    int shortOfPeople = 0;
    int unseenEnds = 0;
};

bool seesResults(const Participant& person) {
    return !person.left && person.table() != nullptr && person.phone.shows("endgameview");
}

// One world's run, from the apps' start to the accounts after the game.
class Evening {
public:
    Evening(const Options& options, std::uint64_t seed, const rules::GameRules& rules, Tally& tally)
        : tally_(tally), world_(seed), people_(invite(options.humans)), wayIn_(world_, people_, rules) {
        if (options.faults) faults_.emplace(world_, wayIn_, people_, tally.catchUps);
    }

    // Also when the game failed: what the server refused until then counts all the same.
    ~Evening() {
        for (const auto& [rule, count] : world_.server().refusedWrites().byRule()) tally_.refused[rule] += count;
    }

    Evening(const Evening&) = delete;
    Evening& operator=(const Evening&) = delete;

    // False when a mishap has kept somebody out of the game.
    bool gather() {
        while (!wayIn_.party()) {
            world_.step();
            wayIn_.lookForGame();
            if (world_.now() > (faults_ ? kGatheringSecondsWithFaults : kGatheringSeconds)) {
                throw std::runtime_error("no game was made");
            }
        }
        if (!faults_ && !wayIn_.seatsEverybody()) throw std::runtime_error("somebody was left out of the game");
        return wayIn_.seatsEverybody();
    }

    // False when the game ended with every app closed, so that there are no results to read.
    bool play(GameLog& log) {
        const OnlineParty& party = wayIn_.party().value();
        const Ledger ledger(world_, party, people_);
        Witness witness(world_, party, people_, log, !faults_);
        runUntil(witness, "the game stalled", [&] { return witness.gameOver(); });
        if (faults_) faults_->subside();
        runUntil(witness, "a device never caught up", [&] { return !faults_ || faults_->over(); });
        runUntil(witness, "a device never showed the results", [&] {
            return std::ranges::all_of(people_, [](const Participant& person) {
                return person.left || !person.arrived || seesResults(person);
            });
        });
        const bool seen = std::ranges::any_of(people_, seesResults);
        runUntil(witness, "no scoring record was written", [&] { return !seen || witness.scored(); });
        runUntil(witness, "the game was never credited", [&] { return isSettled(party); });
        // Whatever would credit the game a second time does so after a restart at the latest.
        world_.server().restart();
        world_.server().step();

        if (world_.server().get("QorvaGame/RunningGames").childrenCount() != 1) {
            throw std::runtime_error("somebody was seated in a second game");
        }
        const boost::json::object points = ledger.checkCredited();
        for (const Participant& person : people_) {
            if (seesResults(person)) witness.readResultsOf(person, points);
        }
        return seen;
    }

    double seconds() const { return world_.now(); }

private:
    Participants invite(int count) {
        Participants people;
        for (int index = 0; index < count; ++index) {
            Phone& phone = world_.addPhone();
            phone.link().setDelay(world_.random().real(0, 0.12), 0.04);
            people.emplace_back(phone, kNames.at(index)).playing.emplace(world_, phone);
        }
        return people;
    }

    void runUntil(Witness& witness, const char* otherwise, const std::function<bool()>& reached) {
        const double patience = faults_ ? kStalledSecondsWithFaults : kStalledSeconds;
        while (!reached()) {
            world_.step();
            witness.look();
            if (world_.now() - witness.lastMoveAt() > patience) throw std::runtime_error(otherwise);
        }
    }

    bool isSettled(const OnlineParty& party) {
        Server& server = world_.server();
        return server.running() && server.get("QorvaGame/RunningGames/" + party.id + "/state").text() == "settled";
    }

    Tally& tally_;
    World world_;
    Participants people_;
    WayIn wayIn_;
    std::optional<Faults> faults_;
};

// Faults can rightly lead to another game than the one asked for. The people then try again, in a new world.
double playGame(const Options& options, std::uint64_t seed, const rules::GameRules& rules, GameLog& log, Tally& tally) {
    Random worldSeeds(seed);
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Evening evening(options, worldSeeds(), rules, tally);
        log = GameLog(rules, true);
        if (!evening.gather()) {
            ++tally.shortOfPeople;
        } else if (!evening.play(log)) {
            ++tally.unseenEnds;
        } else {
            return evening.seconds();
        }
    }
    throw std::runtime_error("the people never got their game");
}

void reportCatchUps(std::vector<double> seconds) {
    if (seconds.empty()) return;
    std::ranges::sort(seconds);
    std::cerr << std::fixed << std::setprecision(2) << "In step again after " << seconds.size() << " cut links: median "
              << seconds[seconds.size() / 2] << " s, longest " << seconds.back() << " s.\n";
}

// "Refused writes: 3 (2 "a rule", 1 "another")", the most frequent first.
void reportRefusals(const std::map<std::string, int>& refused) {
    std::vector<std::pair<int, std::string>> rules;
    int total = 0;
    for (const auto& [rule, count] : refused) {
        rules.emplace_back(-count, rule);
        total += count;
    }
    std::ranges::sort(rules);
    std::cerr << "Refused writes: " << total;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        std::cerr << (index == 0 ? " (" : ", ") << -rules[index].first << " \"" << rules[index].second << '"';
    }
    std::cerr << (rules.empty() ? "\n" : ")\n");
}

// The raw figures, for scripts/long-run to gather from many runs: "in-step", then each catch-up's seconds, and
// "refused", then a count and its rule, one to a line with tabs between.
void writeFigures(const std::string& file, const Tally& tally) {
    std::ofstream out(file);
    out << std::setprecision(std::numeric_limits<double>::max_digits10);
    for (const double seconds : tally.catchUps) out << "in-step\t" << seconds << '\n';
    for (const auto& [said, count] : tally.refused) {
        std::string rule = said;
        for (char& letter : rule) letter = letter == '\t' || letter == '\n' ? ' ' : letter;
        out << "refused\t" << count << '\t' << rule << '\n';
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace

bool playOnline(const Options& options) {
    Tally tally;
    const bool allWell = playGames(options, [&](std::uint64_t seed, const rules::GameRules& rules, GameLog& log) {
        return playGame(options, seed, rules, log, tally);
    });
    if (!options.figures.empty()) writeFigures(options.figures, tally);
    reportCatchUps(std::move(tally.catchUps));
    reportRefusals(tally.refused);
    if (tally.shortOfPeople + tally.unseenEnds > 0) {
        std::cerr << "Begun again: " << tally.shortOfPeople << " games that lacked somebody, " << tally.unseenEnds
                  << " whose end nobody saw.\n";
    }
    return allWell;
}

}  // namespace qorva::sim
