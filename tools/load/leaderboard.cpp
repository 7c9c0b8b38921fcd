#include <sys/stat.h>

#include <random>

#include "load/benchmarks.h"
#include "load/client.h"
#include "load/figures.h"
#include "load/server_process.h"
#include "server/host/data_folder.h"
#include "server/storage/store.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

using tree::Object;

constexpr int kSamples = 2000;
constexpr std::size_t kRowsInCommit = 50'000;

std::string userPath(std::size_t number) {
    return "Users/user" + std::to_string(number);
}

// The server refuses a store that others may read, so its files are made as the server makes them.
class OwnFilesOnly {
public:
    OwnFilesOnly() : before_(umask(0077)) {}
    OwnFilesOnly(const OwnFilesOnly&) = delete;
    ~OwnFilesOnly() { umask(before_); }

private:
    mode_t before_;
};

// Straight into the store: through the server a million users would take minutes.
void storeUsers(const std::filesystem::path& data, std::size_t users, std::mt19937& random) {
    const OwnFilesOnly ownFiles;
    const auto store = server::openSqlite(server::DataFolder(data).sqliteFile());
    std::vector<server::Row> rows;
    for (std::size_t number = 0; number < users; ++number) {
        const Object user{{"id", "user" + std::to_string(number)},
                          {"username", "Player"},
                          {"accountType", "Guest"},
                          {"photo", "1"},
                          {"bigPhoto", "1"},
                          {"grade", 0},
                          {"isVip", false},
                          {"coins", random() % 1'000'000},
                          {"coins_weekly", random()},
                          {"coins_monthly", random()}};
        rows.push_back(
            {"default", userPath(number), std::make_shared<std::string>(tree::serialise(tree::normalised(user)))});
        if (rows.size() == kRowsInCommit || number + 1 == users) store->commit(std::exchange(rows, {}));
    }
}

double medianMs(const std::function<void()>& operation) {
    std::vector<double> samples;
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = Clock::now();
        operation();
        samples.push_back(millisecondsSince(start));
    }
    return rounded(percentile(samples, 0.5), 3);
}

Object measure(std::size_t users) {
    std::mt19937 random(users);
    const TempFolder folder;
    storeUsers(folder.path(), users, random);
    const auto start = Clock::now();
    const ServerProcess server(folder.path(), withoutRateLimits());
    const double startMs = millisecondsSince(start);

    boost::asio::io_context io;
    Client player(io, server.address());
    player.makeGuests(1);
    const double queryMs = medianMs([&] {
        const tree::Value answer = player.demand(tree::wire::get("Users", {.orderBy = "coins", .last = 20}));
        if (tree::children(tree::child(answer, "value")).size() != 20) throw std::runtime_error("not a top 20");
    });
    Client admin(io, server.address(), server.operatorToken());
    const double writeMs =
        medianMs([&] { admin.demand(tree::wire::set(userPath(random() % users) + "/coins", random() % 1'000'000)); });
    return {{"users", users},
            {"query_ms", queryMs},
            {"write_ms", writeMs},
            {"start_s", rounded(startMs / 1000)},
            {"server_rss_mb", std::round(server.residentBytes() / (1 << 20))}};
}

}  // namespace

Object leaderboard(std::size_t fewUsers, std::size_t manyUsers) {
    const Object few = measure(fewUsers);
    const Object many = measure(manyUsers);
    return {{"query_ratio", ratio(many, few, "query_ms")},
            {"write_ratio", ratio(many, few, "write_ms")},
            {"few", few},
            {"many", many}};
}

}  // namespace qorva::load
