/*
 * Runs regulars against a server that is killed and restarted on the same data folder, then
 * compares the server's records with what the regulars expect. soak() alternates stretches of play
 * with samples and, after some of them, kills. Clients, regulars and ticker share one io_context,
 * so play goes on while that context is run, as in playUntil(). windUp() must come before the
 * final counts, since games under way would still change them.
 */
#include <algorithm>
#include <deque>
#include <iostream>

#include "load/benchmarks.h"
#include "load/regular.h"
#include "load/server_process.h"
#include "rules/seat.h"
#include "server/component/nodes.h"
#include "server/host/ticker.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

using namespace std::chrono_literals;

constexpr int kSamples = 20;
// Each regular takes a step in so many ticks, so that some write is always under way.
constexpr std::size_t kTicksPerStep = 50;
constexpr auto kTick = 5ms;
constexpr auto kWaitForCredit = 30s;

double megabytes(double bytes) {
    return rounded(bytes / (1 << 20), 1);
}

class Soak {
public:
    explicit Soak(std::size_t users) {
        restart();
        for (Guest& guest : Client(io_, server_->address()).makeGuests(users)) {
            regulars_.emplace_back(io_, server_->url(), std::move(guest));
        }
        runUntil(io_, [&] { return isAtRest(); });
        ticker_.emplace(io_, kTick, [this] { stepSome(); });
    }

    void playUntil(Clock::time_point end) {
        // A context that was stopped or ran out of work needs restart(), or run_until() would
        // return at once.
        io_.restart();
        io_.run_until(end);
    }

    // Kills the server, if one runs, and starts one on the same port.
    void restart() {
        // The first start asks for port 0; later ones reuse the port in use, since each regular
        // keeps the URL it was given. emplace() destroys the old process before it makes the new
        // one, so the two do not compete for port and folder.
        const std::string port = server_ ? server_->address().port : "0";
        server_.emplace(folder_.path(), std::vector<std::string>{"--port", port, "--guests-per-hour", "0"});
    }

    // Plays the games under way to their end.
    void windUp() {
        open_ = false;
        // The ticker must still run here, as it makes the steps that finish the games.
        runUntil(io_, [&] { return isAtRest(); });
        ticker_.reset();
    }

    tree::Object sample() const {
        std::uintmax_t stored = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder_.path())) stored += file.file_size();
        return {{"games", games()},
                {"server_rss_mb", megabytes(server_->residentBytes())},
                {"storage_mb", megabytes(static_cast<double>(stored))}};
    }

    // Each player counts a finished game, so the sum is divided by the seats; with four seats, 11
    // finishes give 2 whole games.
    std::int64_t games() const { return sum(&Regular::gamesPlayed) / rules::kSeatCount; }
    std::int64_t lost() const { return sum(&Regular::lost); }

    std::int64_t wrongAccounts() {
        Client admin(io_, server_->address(), server_->operatorToken());
        // Reads the accounts again after every 100 ms of play until they agree or the deadline
        // passes; what is still wrong then is the result.
        for (const auto deadline = Clock::now() + kWaitForCredit;; playUntil(Clock::now() + 100ms)) {
            const tree::Value users = tree::child(admin.demand(tree::wire::get(server::nodes::kUsers)), "value");
            const auto wrong = std::ranges::count_if(regulars_, [&](const Regular& regular) {
                return !regular.isCreditedIn(tree::child(users, regular.uid()));
            });
            if (wrong == 0 || Clock::now() > deadline) return wrong;
        }
    }

private:
    bool isAtRest() const { return std::ranges::all_of(regulars_, &Regular::isAtRest); }

    void stepSome() {
        // Spreads the regulars over the ticks: tick 3 steps numbers 3, 53, 103 and so on, and tick
        // 53 the same ones again.
        for (std::size_t index = ticks_++ % kTicksPerStep; index < regulars_.size(); index += kTicksPerStep) {
            regulars_[index].step(open_);
        }
    }

    std::int64_t sum(std::int64_t (Regular::*figure)() const) const {
        std::int64_t total = 0;
        for (const Regular& regular : regulars_) total += (regular.*figure)();
        return total;
    }

    // Members are destroyed in reverse order, so the server ends before its folder goes, and the
    // ticker and regulars before the io_context they use.
    TempFolder folder_;
    std::optional<ServerProcess> server_;
    boost::asio::io_context io_{1};
    std::deque<Regular> regulars_;
    std::optional<server::Ticker> ticker_;
    std::size_t ticks_ = 0;
    bool open_ = true;
};

}  // namespace

tree::Object soak(std::size_t users, double minutes) {
    Soak run(users);
    const auto start = Clock::now();
    boost::json::array samples;
    int kills = 0;
    for (int taken = 1; taken <= kSamples; ++taken) {
        const double minute = minutes * taken / kSamples;
        run.playUntil(start + std::chrono::milliseconds(std::lround(minute * 60'000)));
        tree::Object sample = run.sample();
        sample["minute"] = rounded(minute);
        std::cerr << tree::serialise(sample) << '\n';
        samples.push_back(std::move(sample));
        // One process lives through most of the run, since a kill would hide what leaks.
        if (taken <= kSamples / 3 || taken == kSamples) {
            // Samples 1 to 6 and sample 20 end in a kill, 7 in all; after the last, windUp() has
            // to bring the games to their end on the restarted server.
            run.restart();
            ++kills;
        }
    }
    run.windUp();
    return {{"users", users},
            {"games", run.games()},
            {"kills", kills},
            {"lost", run.lost()},
            {"wrong_accounts", run.wrongAccounts()},
            {"samples", std::move(samples)}};
}

}  // namespace qorva::load
