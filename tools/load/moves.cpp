#include <sys/resource.h>

#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "load/benchmarks.h"
#include "load/processors.h"
#include "load/table.h"
#include "server/client/instances.h"
#include "server/host/ticker.h"

namespace qorva::load {
namespace {

using namespace std::chrono_literals;
using tree::Object;

double cpuSeconds(int who) {
    rusage used{};
    getrusage(who, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// Enough threads that the server, not the load, sets the pace: each plays a share of the tables. Kept off the
// server's processors, one for each of the others.
std::size_t workerCount(std::size_t tables, const std::optional<ProcessorSplit>& split) {
    const std::size_t wanted = split ? split->loadProcessors() : std::thread::hardware_concurrency() / 2;
    return std::clamp<std::size_t>(wanted, 1, tables);
}

// A thread's share of the tables.
struct Worker {
    Worker(const ServerProcess& server, std::string operatorToken)
        : server(server), operatorToken(std::move(operatorToken)) {}

    // Makes the games of its tables on that instance, and the next game after an award.
    Client& admin(const std::string& instance) {
        return admins.try_emplace(instance, io, server.address(instance), operatorToken).first->second;
    }

    const ServerProcess& server;
    std::string operatorToken;
    boost::asio::io_context io{1};
    std::map<std::string, Client> admins;
    std::deque<Table> tables;
    double cpuSeconds = 0;

    void play(Clock::time_point until) {
        const double before = load::cpuSeconds(RUSAGE_THREAD);
        for (Table& table : tables) table.play(until);
        io.restart();
        io.run_until(until);
        while (!std::ranges::all_of(tables, &Table::isQuiet) && io.run_one_until(until + 10s) > 0) {
        }
        cpuSeconds = load::cpuSeconds(RUSAGE_THREAD) - before;
    }
};

// Apps that lie open in the lobby.
class IdleCrowd {
public:
    IdleCrowd(const ServerProcess& server, std::span<const Guest> guests) {
        for (const Guest& guest : guests) {
            clients_.emplace_back(io_, server.address(), guest.token).request(tree::wire::listen("Users/" + guest.uid));
            if (clients_.size() % 200 == 0) waitForAnswers();
        }
        waitForAnswers();
        thread_ = std::jthread([this] { io_.run(); });
    }
    ~IdleCrowd() { io_.stop(); }

private:
    static constexpr auto kPingEvery = 10s;  // As an app at rest does.
    static constexpr auto kTick = 20ms;

    void waitForAnswers() {
        for (const Client& client : clients_) runUntil(io_, [&] { return client.isAnswered(); });
    }

    void pingSome() {
        constexpr std::size_t kTurns = kPingEvery / kTick;
        for (std::size_t index = turn_++ % kTurns; index < clients_.size(); index += kTurns) {
            clients_[index].request({{"op", "ping"}});
        }
    }

    boost::asio::io_context io_{1};
    std::deque<Client> clients_;
    std::size_t turn_ = 0;
    server::Ticker ticker_{io_, kTick, [this] { pingSome(); }};
    std::jthread thread_;
};

std::int64_t lostAt(const Table& table, Client& admin) {
    const tree::Value stored = tree::child(admin.demand(tree::wire::get(table.actionPath())), "value");
    return table.faults() + std::abs(table.acknowledged() - table.landed(stored));
}

struct Run {
    Object figures;
    double idleBytes;  // The memory that the idle connections took.
};

Run play(const MovesOptions& options) {
    std::optional<ProcessorSplit> split;  // Before the first thread, which then starts off the server's processors.
    if (options.processors > 0) split.emplace(options.processors);
    const TempFolder folder;
    const ServerProcess server(folder.path(), withoutRateLimits(options.serverOptions),
                               split ? split->launcher() : std::vector<std::string>{});
    boost::asio::io_context io;
    const std::vector<Guest> guests =
        Client(io, server.address()).makeGuests(options.tables * Table::kSeats + options.idle);

    const double bytesBeforeIdle = server.residentBytes();
    const IdleCrowd crowd(server, std::span(guests).last(options.idle));
    const double idleBytes = server.residentBytes() - bytesBeforeIdle;

    // In turn, as the matchmaker puts its games.
    const std::vector<std::string> instances = server::gameInstancesAmong(server.instances());
    std::deque<Worker> workers;
    while (workers.size() < workerCount(options.tables, split)) workers.emplace_back(server, server.operatorToken());
    for (std::size_t index = 0; index < options.tables; ++index) {
        Worker& worker = workers[index % workers.size()];
        const std::string& instance = instances[index % instances.size()];
        const Table& table = worker.tables.emplace_back(
            worker.io, server.address(instance), worker.admin(instance), "table" + std::to_string(index),
            std::span(guests).subspan(index * Table::kSeats, Table::kSeats), static_cast<unsigned>(index));
        runUntil(worker.io, [&] { return table.isSeated(); });
    }

    const double cpuBefore = server.cpuSeconds();
    const double loadCpuBefore = cpuSeconds(RUSAGE_SELF);
    const auto until = Clock::now() + std::chrono::milliseconds(std::lround(options.seconds * 1000));
    std::vector<std::future<void>> playing;
    playing.reserve(workers.size());
    for (Worker& worker : workers) playing.push_back(std::async(std::launch::async, &Worker::play, &worker, until));
    for (auto& done : playing) done.get();
    const double cpu = server.cpuSeconds() - cpuBefore;
    const double loadCpu = cpuSeconds(RUSAGE_SELF) - loadCpuBefore;

    std::vector<double> latencies;
    std::int64_t lost = 0;
    std::int64_t games = 0;
    double nodeBytes = 0;
    double busiest = 0;
    std::string refusal;
    for (Worker& worker : workers) {
        busiest = std::max(busiest, worker.cpuSeconds);
        for (const Table& table : worker.tables) {
            latencies.insert(latencies.end(), table.latenciesMs().begin(), table.latenciesMs().end());
            lost += lostAt(table, worker.admin(table.instance()));
            games += table.gamesFinished();
            nodeBytes += table.meanNodeBytes() / static_cast<double>(options.tables);
            if (refusal.empty()) refusal = table.refusal();
        }
    }
    const auto count = static_cast<double>(latencies.size());
    Object figures{{"tables", options.tables},
                   {"instances", instances.size()},
                   // The server's; when they are not its own, the load shares them.
                   {"processors", split ? split->serverProcessors() : usableProcessors().size()},
                   {"moves_per_s", std::round(count / options.seconds)},
                   {"p50_ms", rounded(percentile(latencies, 0.5))},
                   {"p99_ms", rounded(percentile(latencies, 0.99))},
                   {"server_cpu_us_per_move", std::round(cpu * 1e6 / count)},
                   {"load_cpu_us_per_move", std::round(loadCpu * 1e6 / count)},
                   {"load_threads", workers.size()},
                   // Near 100 the load, not the server, set the pace.
                   {"load_busiest_thread_percent", std::round(busiest * 100 / options.seconds)},
                   {"server_rss_mb", std::round(server.residentBytes() / (1 << 20))},
                   {"node_bytes", std::round(nodeBytes)},
                   {"games", games},
                   {"lost", lost}};
    if (!refusal.empty()) figures["refusal"] = refusal;
    return {std::move(figures), idleBytes};
}

}  // namespace

Object moves(const MovesOptions& options) {
    return play(options).figures;
}

Object idle(const MovesOptions& options) {
    MovesOptions alone = options;
    alone.idle = 0;
    const Object without = moves(alone);
    auto [with, idleBytes] = play(options);
    with["idle"] = options.idle;
    with["kb_per_idle"] = rounded(idleBytes / 1024 / static_cast<double>(options.idle), 1);
    return {{"cpu_ratio", ratio(with, without, "server_cpu_us_per_move")}, {"without", without}, {"with", with}};
}

}  // namespace qorva::load
