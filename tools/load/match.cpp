#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "load/applicant.h"
#include "load/benchmarks.h"
#include "load/figures.h"
#include "load/server_process.h"
#include "server/component/nodes.h"
#include "server/component/settlement.h"

namespace qorva::load {
namespace {

using Applicants = std::deque<Applicant>;

constexpr std::array kGameLengths{1, 5, 6, 9000};
constexpr std::size_t kSeats = 4;
// So many connections are opened at a time, to stay within the server's backlog.
constexpr std::size_t kConnectTogether = 200;

// Waits for each in turn, so that the waiting itself costs the same per applicant however many there are.
template <class Condition>
void waitForAll(boost::asio::io_context& io, const Applicants& applicants, Condition condition) {
    for (const Applicant& applicant : applicants) runUntil(io, [&] { return condition(applicant); });
}

// Throws unless the stored games seat every applicant once, in the one game that was announced to them.
std::size_t countGames(boost::asio::io_context& io, const ServerProcess& server, const Applicants& applicants) {
    std::multimap<std::string, std::string> gamesByUser;
    for (const std::string& instance : server.instances()) {
        Client admin(io, server.address(instance), server.operatorToken());
        const tree::Value answer = admin.demand(tree::wire::get(server::nodes::kGames));
        for (const tree::Child& game : tree::children(tree::child(answer, "value"))) {
            for (const std::string& uid : server::peopleOf(*game.value)) gamesByUser.emplace(uid, game.key);
        }
    }
    for (const Applicant& applicant : applicants) {
        const std::string& uid = applicant.guest().uid;
        if (gamesByUser.count(uid) != 1 || applicant.announcements().size() != 1 ||
            gamesByUser.find(uid)->second != applicant.announcements().front().game) {
            throw std::runtime_error("user " + uid + " is not seated exactly once");
        }
    }
    return gamesByUser.size() / kSeats;
}

tree::Object measure(std::size_t requests) {
    const TempFolder folder;
    const ServerProcess server(folder.path(), withoutRateLimits());
    boost::asio::io_context io;
    Applicants applicants;
    for (Guest& guest : Client(io, server.address()).makeGuests(requests / kSeats * kSeats)) {
        applicants.emplace_back(io, server.address(), std::move(guest));
        if (applicants.size() % kConnectTogether == 0) runUntil(io, [&] { return applicants.back().isReady(); });
    }
    waitForAll(io, applicants, [](const Applicant& applicant) { return applicant.isReady(); });
    // The new names reach the search store first, so that only matching is measured.
    Client admin(io, server.address(), server.operatorToken());
    for (const Applicant& applicant : applicants) {
        const auto listing = tree::wire::get(server::nodes::kUserNames / applicant.guest().uid);
        while (tree::child(admin.demand(listing), "value").is_null()) {
        }
    }

    const auto start = Clock::now();
    const double cpuBefore = server.cpuSeconds();
    for (std::size_t index = 0; index < applicants.size(); ++index) {
        applicants[index].ask(kGameLengths[index / kSeats % kGameLengths.size()]);
    }
    waitForAll(io, applicants, [](const Applicant& applicant) { return !applicant.announcements().empty(); });
    const double milliseconds = millisecondsSince(start);
    const double cpuSeconds = server.cpuSeconds() - cpuBefore;

    const auto count = static_cast<double>(applicants.size());
    return {{"requests", applicants.size()},
            {"games", countGames(io, server, applicants)},
            {"seconds", rounded(milliseconds / 1000)},
            {"us_per_request", rounded(milliseconds * 1000 / count, 1)},
            {"server_cpu_us_per_request", rounded(cpuSeconds * 1e6 / count, 1)}};
}

}  // namespace

tree::Object match(std::size_t fewRequests, std::size_t manyRequests) {
    const tree::Object few = measure(fewRequests);
    const tree::Object many = measure(manyRequests);
    return {{"time_ratio", ratio(many, few, "us_per_request")},
            {"cpu_ratio", ratio(many, few, "server_cpu_us_per_request")},
            {"few", few},
            {"many", many}};
}

}  // namespace qorva::load
