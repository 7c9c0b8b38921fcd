/*
 * Runs a server core inside the test process and lets tests kill and restart it. What dies with a
 * kill sits in one Process object, while the store, the random numbers and the record of refused
 * writes belong to Server and live on. Phones come in through accept and talk to the core through
 * a Connection; tests use ask, on which get, set and push are built. step does the periodic work
 * and commits what the core has to store.
 */
#include "harness/server.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "harness/browser.h"
#include "server/client/instances.h"
#include "server/component/component.h"
#include "server/services/app_services.h"
#include "tree/json_text.h"

namespace qorva::sim {
namespace {

// The core and operatorToken both take the secret from here, so a token issued outside the core
// fits it, also after a restart.
server::CoreSettings coreSettings() {
    // All phones share one address here, and tests make more guests than a household does.
    return {.secret = "the secret of a simulated server", .limits = {.guestsPerHour = 0, .roomGuessesPerMinute = 0}};
}

}  // namespace

// The order of the members matters: the others are built on core, so it is constructed first and
// destroyed last. The key callback answers during the call, without any network.
struct Server::Process {
    Process(server::Store& store, server::Environment environment)
        : core(store, coreSettings(), std::move(environment)),
          services(core, simulatedProviders(), [](const std::string&, const auto& done) { done(publishedKeys()); }),
          instances(core),
          component(instances, core.environment()) {}

    server::Core core;
    server::AppServices services;
    server::Instances instances;
    server::Component component;
};

// Holds the process weakly. A socket that outlives a stop neither keeps the killed core alive nor
// reaches the next one: its send and its destructor then do nothing.
class Server::Connection : public cloud::Socket {
public:
    // The members are built in the order they are declared: phone_ keeps a reference to watch_,
    // and connect is given phone_. The result of connect is dereferenced unchecked, which relies
    // on accept having asked whether the core hosts the instance.
    Connection(const std::shared_ptr<Process>& process, const std::string& instance, Events events,
               const std::shared_ptr<RefusedWrites>& refused)
        : process_(process),
          watch_(refused),
          phone_(std::move(events), watch_),
          session_(*process->core.connect(instance, phone_, "phone")) {}

    ~Connection() override {
        if (const auto process = process_.lock()) process->core.disconnect(session_);
    }

    void send(const std::string& message) override {
        const auto process = process_.lock();
        if (!process) return;
        // The watch hears of the message before the core does, so an answer that comes during
        // receive finds it noted.
        watch_.sent(message);
        process->core.receive(session_, message);
    }

private:
    struct Peer : server::Peer {
        Peer(Events events, RefusedWrites::Watch& watch) : events(std::move(events)), watch(watch) {}
        void send(std::string message) override {
            watch.received(message);
            events.received(std::move(message));
        }
        void close() override { events.closed(); }

        Events events;
        RefusedWrites::Watch& watch;
    };

    std::weak_ptr<Process> process_;
    RefusedWrites::Watch watch_;
    Peer phone_;
    server::SessionId session_;
};

Server::Server(Clock& clock, std::uint64_t seed) : clock_(clock), random_(seed) {
    // Also serves as the first start: with no process yet, the stop in it returns at once.
    wipe();
}

Server::~Server() = default;

cloud::Snapshot Server::get(const std::string& path, const std::string& instance) {
    const tree::Path node(path);
    // The answer of ask has no key, so the last part of the path becomes the key here; the root
    // gets an empty one.
    return {node.empty() ? "" : node.back(), ask(tree::wire::get(node), instance).child("value").value()};
}

void Server::set(const std::string& path, cloud::Value value, const std::string& instance) {
    ask(tree::wire::set(path, std::move(value)), instance);
}

std::string Server::operatorToken() const {
    return server::Tokens(coreSettings().secret).issue({.privileged = true}, clock_.unixMillis());
}

int Server::push(boost::json::object message) {
    message["op"] = "push";
    return static_cast<int>(ask(std::move(message)).child("delivered").integer().value());
}

cloud::Snapshot Server::ask(boost::json::object request, const std::string& instance) {
    server::PrivilegedClient* client = instances().find(instance);
    if (!client) throw std::invalid_argument("there is no instance " + instance);
    server::Reply reply;
    client->request(std::move(request), [&](const server::Reply& answer) { reply = answer; });
    // The callback writes to the local reply, so the core is flushed before that is read. No frame
    // has to pass.
    core().flush();
    if (!reply) throw std::runtime_error("the server refused: " + tree::serialise(reply.value));
    return {"", std::move(reply.value)};
}

void Server::stop() {
    if (!running()) return;
    // The operating system closes the sockets of a process that dies.
    for (const auto& [id, session] : core().sessions().all()) {
        // Only the phones' peers are told; privileged sessions are left out.
        if (!session.identity.privileged) session.peer->close();
    }
    process_.reset();
    // Otherwise the next process would be killed by the same text.
    stopAt_.clear();
}

void Server::start() {
    if (running()) return;
    // The process is built on the store that is already there, which is how stored data outlasts a
    // restart. random_ goes on where it was, so a restarted core does not draw the same numbers
    // again.
    process_ = std::make_shared<Process>(*store_, server::Environment{.now = [this] { return clock_.unixMillis(); },
                                                                      .random = [this] { return random_(); }});
}

void Server::restart() {
    stop();
    start();
}

void Server::wipe() {
    // The core refers to the store, so the process has to go before the store is replaced.
    stop();
    store_ = server::openSqlite(":memory:");
    start();
}

server::Core& Server::core() {
    if (!running()) throw std::logic_error("the server is stopped");
    return process_->core;
}

server::Instances& Server::instances() {
    if (!running()) throw std::logic_error("the server is stopped");
    return process_->instances;
}

std::unique_ptr<cloud::Socket> Server::accept(const std::string& url, const cloud::Socket::Events& events) {
    // Takes what follows the last slash: "a/b/games1" gives "games1". Without a slash rfind gives
    // npos, which plus 1 wraps to 0, so the whole text is the name.
    const std::string instance = url.substr(url.rfind('/') + 1);
    if (!running() || !core().hosts(instance)) {
        events.closed();
        return nullptr;
    }
    // Told before the session exists, so whatever the core sends on connecting comes after it.
    events.opened();
    return std::make_unique<Connection>(process_, instance, events, refusedWrites_);
}

void Server::step() {
    if (!running()) return;
    // Ticks about once a second. Thirty frames of 1/30 may add up to slightly less than 1, and
    // without the tolerance the tick would slip to frame 31.
    if (clock_.time() - tickedAt_ >= 1 - kTimeTolerance) {
        tickedAt_ = clock_.time();
        core().tick();
        process_->component.tick();
    }
    const auto isFatal = [this](const server::Row& row) {
        // Path and text are searched as one string, so either may hold the wanted part. A row
        // without text never matches.
        return row.text && (row.path + *row.text).find(stopAt_) != std::string::npos;
    };
    while (core().hasWork()) {
        const std::vector<server::Row> rows = core().beginCommit();
        const auto failure = core().store(rows);
        // Leaving between store and endCommit keeps the rows but announces nothing. An empty
        // stopAt_ would be found in every text, hence the first test. The loop must end here,
        // because core() throws once stopped.
        if (!stopAt_.empty() && std::ranges::any_of(rows, isFatal)) return stop();
        core().endCommit(failure);
    }
}

}  // namespace qorva::sim
