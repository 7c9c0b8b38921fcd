// The real qorva-server, over real sockets and on both engines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <thread>

#include "load/benchmarks.h"
#include "load/client.h"
#include "load/postgres.h"
#include "load/server_process.h"
#include "load/table.h"
#include "server/access/tokens.h"
#include "server/client/privileged_client.h"
#include "server/host/data_folder.h"
#include "server/host/remote_link.h"
#include "server/host/system.h"
#include "server/host/ticker.h"
#include "server/storage/store.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

using namespace std::chrono_literals;
using namespace tree::wire;
using server::PrivilegedClient;
using server::Reply;
using tree::child;
using tree::Value;

// Members are destroyed in reverse order: the server goes before the database and the folder it
// works on. Clients and tables are locals of the tests, so they are gone before the io_context
// they run on.
class ServerTest : public testing::Test {
protected:
    // Stops the one that runs, and keeps its port.
    void start(std::vector<std::string> options = {}) {
        // The port has to be read while the old server object still exists. With it kept, clients
        // made before a restart find the new process at the address they already have.
        if (server) options.insert(options.end(), {"--port", server->address().port});
        if (postgres) options.insert(options.end(), {"--postgres", postgres->url()});
        server.reset();
        server.emplace(folder.path(), withoutRateLimits(options));
    }
    // Each call opens a connection of its own, so a test can call it again after a restart that
    // ended the earlier ones.
    Client admin(const std::string& instance = "default") {
        return {io, server->address(instance), server->operatorToken()};
    }
    // Asks over a fresh connection, so the result is what the server holds now and owes nothing to
    // what a test's own client has seen.
    Value read(const tree::Path& path, const std::string& instance = "default") {
        return child(admin(instance).demand(get(path)), "value");
    }
    // Runs the server program as a command-line tool on the same data folder. Gives its exit
    // status and the first line it printed; further lines are not read.
    std::pair<int, std::string> command(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {serverProgram(), "--data", folder.path()});
        Process process(arguments);
        const std::string output = process.readLine();
        return {process.wait(), output};
    }

    TempFolder folder;
    std::optional<Postgres> postgres;
    std::optional<ServerProcess> server;
    boost::asio::io_context io;
};

// The parameter names the engine. SetUp() only creates the database; start() and openStore() then
// choose the engine by whether `postgres` is set.
class OnEachEngine : public ServerTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "PostgreSQL") postgres.emplace();
    }
    // Opens the storage in the test's own process, with no server between. The caller owns the
    // store, and letting go of it is what frees the data for the next owner.
    std::unique_ptr<server::Store> openStore() {
        return postgres ? server::openPostgres(postgres->url()) : server::openSqlite(folder.path() / "store");
    }
    // PostgreSQL goes away; SQLite's files cannot grow, as on a full disk.
    void breakStorage(bool broken) {
        if (postgres) return broken ? postgres->crash() : postgres->start();
        // Only the soft limit drops to one byte. The hard limit stays unlimited, so the same call
        // can lift the soft one again while the server keeps running.
        const rlimit size{broken ? 1 : RLIM_INFINITY, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server->id(), RLIMIT_FSIZE, &size, nullptr), 0);
    }
};
// The parameter is also the test's name suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, OnEachEngine, testing::Values("SQLite", "PostgreSQL"), [](auto info) { return info.param; });

// A null text makes a row without a value, which on commit removes the record at that path.
server::Row row(const std::string& tree, const std::string& path, const char* text) {
    return {tree, path, text ? std::make_shared<std::string>(text) : nullptr};
}

TEST_P(OnEachEngine, TheStoreKeepsWhatWasCommittedAndHasOneOwner) {
    std::map<std::string, std::string> rows;
    const auto keep = [&](std::string_view path, std::string_view text) { rows[std::string(path)] = text; };
    const char* awkward = R"({"t":"'); DROP TABLE records; -- \\ \" \u0000 قرفة"})";
    auto store = openStore();
    store->load("one", keep);
    store->commit(std::array{row("one", "a", "1"), row("one", "b", "2"), row("two", "a", "3")});
    // One commit removes a, replaces b and adds a path that itself holds quotes. The "3" under
    // "two" shares the path a, and would show up below if trees were mixed.
    store->commit(std::array{row("one", "a", nullptr), row("one", "b", "4"), row("one", "ق'\"", awkward)});
    // The first store is still open here, so a second owner must be turned away, be it on opening
    // or on loading.
    EXPECT_THROW(openStore()->load("one", keep), server::StoreError);

    // Ownership has to be given up first, or the load below would be refused like the one above.
    store.reset();
    openStore()->load("one", keep);
    EXPECT_EQ(rows, (decltype(rows){{"b", "4"}, {"ق'\"", awkward}}));
}

// QORVA_KILL_ROUNDS asks for a longer run.
TEST_P(OnEachEngine, KillingTheServerUnderLoadLosesNoAcknowledgedMove) {
    const char* asked = std::getenv("QORVA_KILL_ROUNDS");
    start();
    const std::vector<Guest> guests = admin().makeGuests(Table::kSeats);
    // Three rounds unless told otherwise; atoi makes 0 rounds of text that is not a number.
    for (int round = 0; round < (asked ? std::atoi(asked) : 3); ++round) {
        // The last round's connection died with its server, so each round needs a new one. It is
        // declared before the tables that are given it and so outlives them.
        Client creator = admin("games1");
        // A deque does not move its elements as it grows, so the references to earlier tables stay
        // good.
        std::deque<Table> tables;
        while (tables.size() < 10) {
            // The round is part of the id, as "1-4" for the fifth table of round 1, so that no
            // table meets moves stored in an earlier round.
            const std::string id = std::to_string(round) + "-" + std::to_string(tables.size());
            const Table& table = tables.emplace_back(io, server->address("games1"), creator, id, guests);
            runUntil(io, [&] { return table.isSeated(); });
        }
        for (Table& table : tables) table.play(Clock::time_point::max());
        // Moves the kill to another table and another point of play each round: table 0 past 5
        // moves, table 1 past 12, table 2 past 19, then table 3 past 6, as 21 % 20 is 1.
        runUntil(io, [&] { return tables[round % tables.size()].acknowledged() > 5 + round * 7 % 20; });
        server->stop(SIGKILL);
        // The counts are final only once every table has noticed that its connection is gone.
        runUntil(io, [&] { return std::ranges::all_of(tables, &Table::hasEnded); });

        start();
        for (const Table& table : tables) {
            const std::int64_t stored = table.landed(read(table.actionPath(), "games1"));
            // A table has at most one move under way. If the kill came between storing it and
            // answering, one more is stored than acknowledged; -1 would be an acknowledged move
            // lost.
            ASSERT_THAT(stored - table.acknowledged(), testing::AnyOf(0, 1)) << "round " << round;
            // Moves that reached a player's screen count too: none may have been shown and then be
            // missing from storage.
            ASSERT_GE(stored, std::ssize(table.latenciesMs())) << "a move that was seen, in round " << round;
        }
    }
}

TEST_F(ServerTest, TablesPlayWholeGamesThroughTheMoveTransactionUnrefused) {
    start();
    const std::vector<Guest> guests = admin().makeGuests(2 * Table::kSeats);
    Client creator = admin("games1");
    std::deque<Table> tables;
    for (unsigned seed = 0; seed < 2; ++seed) {
        // Each table gets its own stretch of the guests, seats 0 to kSeats - 1 for the first and
        // the next kSeats for the second, and its own seed, so the two play different games.
        const Table& table = tables.emplace_back(io, server->address("games1"), creator, "real" + std::to_string(seed),
                                                 std::span(guests).subspan(seed * Table::kSeats, Table::kSeats), seed);
        runUntil(io, [&] { return table.isSeated(); });
    }
    for (Table& table : tables) table.play(Clock::time_point::max());
    runUntil(
        io, [&] { return std::ranges::all_of(tables, [](const Table& table) { return table.gamesFinished() >= 2; }); });
    // Stopping first and then waiting for quiet leaves no move unanswered. That is why the stored
    // count must match exactly below, where a killed server is allowed one more.
    for (Table& table : tables) table.stop();
    runUntil(io, [&] { return std::ranges::all_of(tables, &Table::isQuiet); });

    for (const Table& table : tables) {
        EXPECT_EQ(table.faults(), 0) << table.refusal();
        EXPECT_EQ(table.landed(read(table.actionPath(), "games1")), table.acknowledged());
        // A game of one hand plays 52 cards and ends 13 tricks, and more.
        EXPECT_GT(table.acknowledged(), 2 * 65);
    }
}

TEST_P(OnEachEngine, WritesFailUnseenWhileStorageDoesAndThenWorkAgain) {
    start();
    Client client = admin();
    std::string events;
    client.onEvent = [&](std::string_view event) { events += event; };
    // The listener covers the parent of all three nodes written here, so an event for any of them
    // would land in `events`.
    client.demand(listen("consts/test"));
    client.demand(set("consts/test/kept", 1));

    breakStorage(true);
    // The write must be refused, not left hanging, and the read after it must show that the
    // refused value was taken back out of memory as well.
    EXPECT_EQ(errorOf(client.ask(set("consts/test/lost", 1))), Error::Unavailable);
    EXPECT_EQ(read("consts/test"), (tree::Object{{"kept", 1}}));

    breakStorage(false);
    // Storage recovers at a moment the test cannot know, so the same write is repeated every 100
    // ms until one succeeds. Repeating does no harm, since it sets the same value.
    bool written = false;
    const server::Ticker retry(io, 100ms, [&] {
        client.request(set("consts/test/again", 1), [&](const Value& answer) { written |= !errorOf(answer); });
    });
    // Waiting for the remaining answers too leaves no retry on its way when the server is
    // restarted below.
    runUntil(io, [&] { return written && client.isAnswered(); });
    EXPECT_THAT(events, testing::AllOf(testing::HasSubstr("again"), testing::Not(testing::HasSubstr("lost"))));
    // A restart reads everything back from storage, which shows that the lost write did not slip
    // in there either.
    start();
    EXPECT_EQ(read("consts/test"), (tree::Object{{"again", 1}, {"kept", 1}}));
}

TEST_F(ServerTest, AServerThatLostPostgreSqlToAnotherDoesNotWriteOverIt) {
    postgres.emplace();
    const auto ignore = [](std::string_view, std::string_view) {};
    const std::array rows{row("one", "a", "1")};
    const auto stale = server::openPostgres(postgres->url());
    stale->load("one", ignore);
    // The crash cuts the connection of `stale`, and with it its hold on the data, while the object
    // itself lives on and knows nothing of the new owner.
    postgres->crash();
    postgres->start();
    // This owner is a temporary, gone by the end of the statement. The old store must stay shut
    // out even though nobody holds the data when it tries to commit.
    server::openPostgres(postgres->url())->load("one", ignore);
    // The first failure could come from the broken connection alone. The second shows that a store
    // which has noticed, and might connect anew, still may not write.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(stale->commit(rows), server::StoreError);
}

// Each client has an increment under way whenever the server is killed.
TEST_F(ServerTest, IncrementsThroughKilledServersAddUpToTheSuccessesReported) {
    start();
    std::deque<PrivilegedClient> clients;
    int successes = 0;
    int running = 0;
    constexpr int kGoal = 200;
    // A loop made of callbacks: each reply starts the client's next attempt. It is a std::function
    // captured by reference so that it can call itself, and has to outlive every callback.
    const std::function<void(PrivilegedClient&, const Value&)> increment = [&](auto& client, const Value& known) {
        // A node that does not exist yet counts as 0, so the first increment expects null and
        // writes 1.
        const Value next = tree::asInteger(known).value_or(0) + 1;
        client.compareAndSet("consts/n", known, next, [&, next](const Reply& reply) {
            successes += reply ? 1 : 0;
            // After a refusal the next try starts from the value the reply brought. At the goal a
            // client stops, but the other seven may each still have one attempt out, so the total
            // can end anywhere from 200 to 207.
            successes < kGoal ? increment(client, reply ? next : reply.value) : void(--running);
        });
    };
    // All eight start out expecting null. One of them can win with that; the others are refused
    // and go on from the value they are told.
    for (; running < 8; ++running) {
        increment(clients.emplace_back(remoteLink(io, server->address(), server->secret())), nullptr);
    }
    Value heard;
    const auto listening = clients.front().listen("consts/n", [&](const Value& value) { heard = value; });
    // start() replaces the server on the same port while all clients are busy, so some attempts
    // lose their answer. The client has to find out how those ended before it reports.
    for (const int killAt : {30, 80, 130}) {
        runUntil(io, [&] { return successes >= killAt; });
        start();
    }
    // Compared with the successes counted, not with kGoal. A write that took effect unreported
    // would leave the node above the count, a reported one that was lost below it. The listener
    // must have caught up across the restarts as well.
    runUntil(io, [&] { return running == 0 && heard == successes; });
    EXPECT_EQ(read("consts/n"), successes);
}

TEST_F(ServerTest, TheOperatorGetsAndSetsNodesAndStopsItCleanly) {
    start();
    EXPECT_EQ(command({"set", "Users/ann/blocked", "true"}).first, 0);
    EXPECT_EQ(command({"get", "Users/ann"}), std::pair(0, std::string(R"({"blocked":true})")));
    // The instances hold separate trees, so a user set on the default one is null here.
    EXPECT_EQ(command({"get", "Users/ann", "--instance", "games1"}).second, "null");
    // The token that the command prints must open a connection like the fixture's own operator
    // token does.
    Client tool(io, server->address(), command({"token"}).second);
    EXPECT_EQ(tree::at(tool.ask(get("Users/ann")), "value/blocked"), true);
    // A dot is not allowed in a key, and the value has to be JSON; both must show in the exit
    // status, as scripts go by that.
    EXPECT_NE(command({"set", "a.b", "1"}).first, 0);
    EXPECT_NE(command({"set", "a", "not json"}).first, 0);
    EXPECT_NE(command({"--port", "0"}).first, 0) << "a second server on the same data";
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.path() / "secret").permissions(), perms::owner_read | perms::owner_write);
    // A null answer means that the connection ended without one.
    EXPECT_TRUE(admin("unknown").ask(get("")).is_null());

    EXPECT_EQ(server->stop(SIGTERM), 0);
    // The commands work through the running server, so with it stopped they fail instead of
    // reading the files themselves.
    EXPECT_NE(command({"get", "Users"}).first, 0);
    EXPECT_NE(command({"--port", "0", "--listen", "0.0.0.0"}).first, 0) << "in the clear beyond loopback";
}

TEST_F(ServerTest, DoesNotStartOnAFolderOrFileThatOthersCanReadOrWrite) {
    // The first run creates the secret and the database, so that there are files whose permissions
    // can be loosened.
    start();
    server.reset();
    namespace fs = std::filesystem;
    const auto firstLine = [&] {
        // The shell joins the error output to the pipe that readLine() reads. With exec the server
        // takes the shell's place, so the process held here is the server itself.
        Process process({"sh", "-c", "exec \"$0\" --data \"$1\" --port 0 2>&1", serverProgram(), folder.path()});
        return process.readLine();
    };
    const std::vector<std::pair<fs::path, fs::perms>> cases{
        {folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec},
        {folder.path() / "secret", fs::perms::owner_read | fs::perms::others_read},
        {folder.path() / "qorva.sqlite", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write},
    };
    for (const auto& [path, loose] : cases) {
        // Putting the permissions back after each case leaves one thing loose at a time, so each
        // message can be tied to its cause.
        const fs::perms kept = fs::status(path).permissions();
        fs::permissions(path, loose);
        // The refusal has to name the command that mends it, 700 for the folder and 600 for a
        // file, with the very path.
        const std::string mend = path == folder.path() ? "chmod 700 " : "chmod 600 ";
        EXPECT_THAT(firstLine(), testing::HasSubstr(mend + path.string())) << path;
        fs::permissions(path, kept);
    }
    // The same command starts once all is put back, so the refusals above came from the
    // permissions alone.
    EXPECT_THAT(firstLine(), testing::StartsWith("listening on "));
}

TEST_F(ServerTest, DoesNotStartOnEmptyStorageWhenItsDatabaseIsLeftOut) {
    postgres.emplace();
    start();
    // With `postgres` empty, start() leaves out --postgres. The server must then refuse to run,
    // not come up on a new and empty SQLite store as if the data were gone.
    postgres.reset();
    EXPECT_THROW(start(), std::runtime_error);
}

// The default instance is on the thread that accepts; the others are handed to threads of their own.
TEST_F(ServerTest, ServesOverTlsToClientsThatTrustItsCertificateOnEveryThread) {
    const std::string certificate = folder.path() / "cert.pem";
    const std::string key = folder.path() / "key.pem";
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                       "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate})
                  .wait(),
              0);
    start({"--tls-cert", certificate, "--tls-key", key, "--threads", "3"});
    // Nothing trusts the self-signed certificate yet, so the client must give up without an
    // answer.
    EXPECT_TRUE(admin().ask(get("")).is_null());
    // OpenSSL takes its default trusted certificates from this variable. It belongs to the whole
    // test process, hence the unset at the end.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    for (const char* instance : {"default", "games1", "games2"}) {
        Client client = admin(instance);
        EXPECT_NO_THROW(client.demand(set("checks/note", instance))) << instance;
        EXPECT_EQ(child(client.demand(get("checks/note")), "value"), instance);
    }
    unsetenv("SSL_CERT_FILE");
}

TEST_F(ServerTest, ASignOutEndsTheUsersTokensOnTheGameInstancesOfEveryThread) {
    start({"--threads", "3"});
    const Guest guest = Client(io, server->address()).makeGuests(1).front();
    // Shows that the token worked on a game instance before the sign-out; otherwise its refusal
    // below would prove little.
    Client(io, server->address("games1"), guest.token).demand({{"op", "ping"}});
    Client(io, server->address(), guest.token).demand({{"op", "signOut"}});
    for (const char* instance : {"default", "games1", "games2"}) {
        const Value answer = Client(io, server->address(instance)).ask(auth(guest.token));
        EXPECT_EQ(child(answer, "error"), "invalid-token") << instance;
    }
}

// Elsewhere than on the default instance a sign-out would end nothing, so it is refused with where to send it.
TEST_F(ServerTest, ASignOutOnAGameInstanceOfAnotherThreadIsRefusedAndTheTokenStillOpensDefault) {
    start({"--threads", "3"});
    const Guest guest = Client(io, server->address()).makeGuests(1).front();
    for (const char* instance : {"games1", "games2"}) {
        const Value answer = Client(io, server->address(instance), guest.token).ask({{"op", "signOut"}});
        EXPECT_EQ(child(answer, "error"), "bad-request") << instance;
        EXPECT_NE(tree::asText(child(answer, "message")).value_or("").find("default instance"), std::string::npos);
        // Checked after each refusal: a refused sign-out must not have ended the token halfway.
        EXPECT_FALSE(errorOf(Client(io, server->address()).ask(auth(guest.token)))) << instance;
    }
    Client(io, server->address(), guest.token).demand({{"op", "signOut"}});
    EXPECT_EQ(child(Client(io, server->address()).ask(auth(guest.token)), "error"), "invalid-token");
}

// The default instance in a process of its own, which names each game instance's process with --remote, as
// docs/server.md sets them up; each on SQLite in a data folder of its own, all with one secret.
class SplitServers : public testing::Test {
protected:
    static constexpr std::array kGameInstances{"games1", "games2"};

    // The order matters. The first server makes the secret, which is copied before the others
    // start, so that all accept the same tokens. The default comes last because its --remote
    // options need the ports of both game instances.
    SplitServers() {
        start("games1");
        for (const char* other : {"games2", "default"}) {
            std::filesystem::copy(folders["games1"].path() / "secret", folders[other].path());
        }
        start("games2");
        start("default");
    }

    // Kills the process that hosts it, if one does, and keeps its port.
    void start(const std::string& instance) {
        kill(instance);
        std::vector<std::string> options{"--instances", instance};
        // The default's process was told these ports when it started, so a game instance has to
        // come back on the same one to be found again.
        if (ports.contains(instance)) options.insert(options.end(), {"--port", ports[instance]});
        if (instance == "default") {
            for (const std::string remote : kGameInstances) {
                options.insert(options.end(), {"--remote", remote + "=ws://127.0.0.1:" + ports.at(remote)});
            }
        }
        ServerProcess& server = servers[instance].emplace(folders[instance].path(), withoutRateLimits(options));
        ports[instance] = server.address().port;
    }
    // With SIGKILL: what it had not stored is lost.
    void kill(const std::string& instance) {
        // Looking up an instance that has not run yet makes an empty entry, so killing it does
        // nothing.
        if (auto& server = servers[instance]) server->stop(SIGKILL);
        servers[instance].reset();
    }

    server::InstanceAddress address(const std::string& instance) {
        return {"ws://127.0.0.1:" + ports.at(instance), instance};
    }
    // What the instance answers a new connection's "auth" with this token: its error, or "ok".
    std::string authOn(const std::string& instance, const std::string& token) {
        const Value answer = Client(io, address(instance)).ask(auth(token));
        return answer.is_null() ? "no answer" : tree::asText(child(answer, "error")).value_or("ok");
    }
    // Runs the clients until the condition holds, or until `limit` has passed; tells whether it held.
    bool within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the time, so it gets at least one try even with a limit
        // of zero.
        while (!condition()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) return false;
            // An io_context that ran out of work stays stopped, and would return at once without
            // running anything until it is restarted.
            io.restart();
            // Waits 100 ms at most, so that a condition which depends on another process is tested
            // again though no event comes. When nothing ran, the sleep keeps the loop from
            // spinning.
            if (io.run_one_until(std::min(deadline, now + 100ms)) == 0) std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    // Each try offers the token on a new connection, since news of a sign-out takes a while to
    // reach the other processes.
    bool refusesWithin(std::chrono::milliseconds limit, const std::string& instance, const std::string& token) {
        return within(limit, [&] { return authOn(instance, token) == "invalid-token"; });
    }
    // A token that the default instance makes after the user's sign-outs.
    std::string newerToken(const std::string& uid, std::int64_t signOuts) {
        // All processes share one secret, so the test can sign a token itself. It carries the
        // number of sign-outs it comes after: 1 is still good after the first, when the guest's
        // own token is not.
        const std::string secret = server::readSecret(folders["default"].path());
        return server::Tokens(secret).issue({uid}, server::systemEnvironment().now(), signOuts);
    }
    void signOut(const Guest& guest) { Client(io, address("default"), guest.token).demand({{"op", "signOut"}}); }

    boost::asio::io_context io;
    std::map<std::string, TempFolder> folders;
    std::map<std::string, std::string> ports;
    std::map<std::string, std::optional<ServerProcess>> servers;
};

TEST_F(SplitServers, ASignOutEndsTheTokensAndConnectionsOnTheOtherProcessesWithinSeconds) {
    const std::vector<Guest> guests = Client(io, address("default")).makeGuests(2);
    const Guest& leaving = guests[0];
    Client table(io, address("games1"));
    table.demand(auth(leaving.token));
    Client stayer(io, address("games1"));
    stayer.demand(auth(guests[1].token));
    // Both connections are open and working before the sign-out, so the end of this one can only
    // be put down to what follows.
    table.demand({{"op", "ping"}});

    const auto before = std::chrono::steady_clock::now();
    signOut(leaving);
    EXPECT_TRUE(within(5s, [&] { return table.hasEnded(); })) << "the connection that the ended token opened";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
    std::cout << "the other process closed the connection " << took.count() << " ms after the sign-out\n";
    for (const char* instance : {"games1", "games2"}) {
        EXPECT_TRUE(refusesWithin(5s, instance, leaving.token)) << instance;
        // The sign-out must end the older tokens and not lock the user out.
        EXPECT_EQ(authOn(instance, newerToken(leaving.uid, 1)), "ok") << instance;
    }
    // The other user's connection on the same instance must not go down with it.
    EXPECT_FALSE(stayer.hasEnded());
    EXPECT_NO_THROW(stayer.demand({{"op", "ping"}}));
    EXPECT_EQ(authOn("games1", guests[1].token), "ok");
}

// The sign-outs that not every other process has acknowledged are kept with the sign-out itself.
TEST_F(SplitServers, ARestartedDefaultsProcessTellsWhatItHadNotToldBeforeItWasKilled) {
    const std::vector<Guest> guests = Client(io, address("default")).makeGuests(2);
    // With games2 down, the first sign-out can reach only games1 and is still owed to games2 when
    // the default's process is killed.
    kill("games2");
    signOut(guests[0]);
    ASSERT_TRUE(refusesWithin(5s, "games1", guests[0].token));
    signOut(guests[1]);
    // Killed right after the second sign-out was answered, when it may not have reached games1 yet
    // either. After the restart both users must be refused on both instances.
    kill("default");

    start("default");
    start("games2");
    for (const Guest& guest : guests) {
        for (const char* instance : {"games1", "games2"}) {
            EXPECT_TRUE(refusesWithin(10s, instance, guest.token)) << instance << ", user " << &guest - guests.data();
            EXPECT_EQ(authOn(instance, newerToken(guest.uid, 1)), "ok") << instance;
        }
    }
    // What they heard, they keep: the default's process is not needed for it.
    kill("default");
    start("games2");
    // games2 has just started with no default to ask, so the refusal can only come from its own
    // storage.
    EXPECT_EQ(authOn("games2", guests[1].token), "invalid-token");
}

TEST_F(ServerTest, DropsAClientThatNeverReadsOrSendsTooMuchWhileOthersGoOn) {
    start();
    // The deaf client has a context of its own, which the writes below do not run. Its socket
    // stays open while nothing reads from it.
    boost::asio::io_context neverRun;
    Client deaf(neverRun, server->address());
    deaf.demand(listen("consts"));
    std::size_t heard = 0;
    deaf.onEvent = [&](std::string_view) { ++heard; };
    Client client = admin();
    // 400 writes of some 100 kB make about 40 MB, far more than socket buffers take up. Each is
    // one byte longer than the last, so every write is a change to report.
    constexpr std::size_t kWrites = 400;
    for (std::size_t write = 0; write < kWrites; ++write) {
        client.demand(set("consts/big", Value(std::string(100'000 + write, 'x'))));
    }
    // Only now is the backlog read, up to the point where the server hung up. Hearing all 400
    // would mean that the server had kept the whole backlog for it.
    runUntil(neverRun, [&] { return deaf.hasEnded() || heard == kWrites; });
    EXPECT_LT(heard, kWrites);

    EXPECT_TRUE(Client(io, server->address()).ask(get(std::string(300'000, 'x'))).is_null());
    // The client that sent the large writes is still served after both of the others were cut off.
    EXPECT_NO_THROW(client.demand(get("consts")));
}

// A short run of the load benchmark, to keep it working; its speed is not judged here.
TEST(Benchmarks, RunAndLoseNothing) {
    EXPECT_EQ(moves({.tables = 3, .seconds = 0.2, .idle = 5}).at("lost"), 0);
}

}  // namespace
}  // namespace qorva::load
