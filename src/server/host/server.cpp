/*
 * Builds the server from its data folder, lanes, services and port, runs it until a signal, and
 * then drains it. The home lane runs on the calling thread and carries the services, the ticker
 * and the links to the other instances; the other lanes run on threads of their own and are
 * reached by posting to their io_context. A signal only stops the home loop, after which run goes
 * on to the orderly stop.
 */
#include "server/host/server.h"

#include <sys/stat.h>

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <iostream>
#include <optional>
#include <ranges>

#include "server/client/instances.h"
#include "server/component/component.h"
#include "server/core/core.h"
#include "server/host/data_folder.h"
#include "server/host/downloader.h"
#include "server/host/lane_link.h"
#include "server/host/lanes.h"
#include "server/host/network.h"
#include "server/host/remote_link.h"
#include "server/host/sign_out_news.h"
#include "server/host/system.h"
#include "server/host/ticker.h"
#include "server/services/app_services.h"

namespace qorva::server {
namespace {

using namespace std::chrono_literals;

CoreSettings coreSettingsOf(const ServerOptions& options, std::string secret) {
    CoreSettings settings = options.core;
    settings.secret = std::move(secret);
    settings.tellsOtherProcesses = !options.remoteInstances.empty();
    return settings;
}

Storage storageOf(const DataFolder& folder, const std::string& postgres) {
    folder.keepToEngine(postgres.empty() ? "SQLite" : "PostgreSQL");
    // The Storage holds a function that opens the database, not an open one, so the file or URL is
    // captured by value.
    if (postgres.empty()) return {[file = folder.sqliteFile()] { return openSqlite(file); }};
    return {[postgres] { return openPostgres(postgres); }, true};
}

class Server {
public:
    explicit Server(const ServerOptions& options) : options_(options) {
        for (const auto& lane : lanes_.all() | std::views::drop(1)) {
            for (const std::string& name : lane->core.settings().instances) {
                instances_.add(name, laneLink(home_, *lane, name));
            }
        }
        for (const auto& [name, url] : options.remoteInstances) {
            if (lanes_.of(name)) throw std::runtime_error("'" + name + "' is both hosted and remote; see --instances");
            instances_.add(name, remoteLink(home_.io, InstanceAddress(url, name), home_.core.settings().secret));
        }
        // The services work on the home core, so they exist only when it hosts the default
        // instance. Otherwise the optionals stay empty, which everySecond checks.
        if (home_.core.hosts(std::string(tree::wire::kDefaultInstance))) {
            appServices_.emplace(home_.core, options.providers, downloader_.fetcher(), options.linkDomain);
            if (!options.withoutComponent) component_.emplace(instances_, home_.core.environment(), options.component);
            const auto remotes = options.remoteInstances | std::views::keys;
            signOutNews_.emplace(home_, instances_, std::vector<std::string>(remotes.begin(), remotes.end()));
        }
        signals_.async_wait([this](boost::system::error_code, int) { home_.io.stop(); });
    }

    void run() {
        // The address is published before the line is printed, so whoever waits for the line finds
        // it in place.
        folder_.publishAddress(network_.url());
        std::cout << "listening on " << network_.url() << std::endl;
        lanes_.start();
        home_.io.run();
        stop();
    }

private:
    static void tick(Lane& lane) {
        lane.core.tick();
        lane.committer.wake();
    }

    void everySecond() {
        for (const auto& lane : lanes_.all() | std::views::drop(1)) {
            // A lane's core is used on that lane's thread alone, so the tick is posted. The
            // capture refers to the Lane itself, not to the loop's variable, which is gone by
            // then.
            boost::asio::post(lane->io, [&lane = *lane] { tick(lane); });
        }
        tick(home_);
        if (component_) component_->tick();
        if (signOutNews_) signOutNews_->tick();
    }

    // Takes no more requests, but commits and answers those it has taken; each lane on its own thread.
    void stop() {
        log(LogLevel::Info, "stopping");
        network_.stopAccepting();
        // One deadline for all lanes, so that draining takes about 5 seconds at most and not 5 for
        // each.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (const auto& lane : lanes_.all() | std::views::drop(1)) {
            boost::asio::post(lane->io, [this, &lane = *lane, deadline] {
                closeAll(lane);
                stopWhenDrained(lane, deadline);
            });
        }
        // The signal left this io_context stopped, and it would run nothing more without a
        // restart.
        home_.io.restart();
        closeAll(home_);
        // Handles one event at a time and looks again after each. A result of 0 means that the
        // deadline has passed or no work is left.
        while (!isDrained(home_) && home_.io.run_one_until(deadline) > 0) {
        }
        lanes_.join();
    }

    static void closeAll(Lane& lane) {
        Sessions& sessions = lane.core.sessions();
        for (const auto& entry : sessions.all()) sessions.close(*sessions.find(entry.first));
    }

    bool isDrained(Lane& lane) const { return network_.clients(lane.index) == 0 && !lane.core.hasWork(); }

    void stopWhenDrained(Lane& lane, std::chrono::steady_clock::time_point deadline) {
        if (isDrained(lane) || std::chrono::steady_clock::now() >= deadline) return lane.io.stop();
        // Looks again every 10 ms without blocking the lane, which has to go on committing and
        // answering meanwhile. The handler holds the timer, since destroying it would cancel the
        // wait.
        const auto timer = std::make_shared<boost::asio::steady_timer>(lane.io, 10ms);
        timer->async_wait(
            [this, &lane, deadline, timer](boost::system::error_code) { stopWhenDrained(lane, deadline); });
    }

    const ServerOptions& options_;
    // Members are built in this order: the folder supplies the secret and the storage to the
    // lanes, and the lanes supply the home that the rest is built on.
    DataFolder folder_{options_.data};
    Lanes lanes_{storageOf(folder_, options_.postgres), coreSettingsOf(options_, folder_.secret()), systemEnvironment(),
                 options_.threads > 0 ? options_.threads : Lanes::processors()};
    Lane& home_ = lanes_.home();
    boost::asio::signal_set signals_{home_.io, SIGTERM, SIGINT};
    Downloader downloader_{home_.io};
    std::optional<AppServices> appServices_;
    Instances instances_{home_.core};
    std::optional<Component> component_;
    std::optional<SignOutNews> signOutNews_;
    Ticker ticker_{home_.io, 1s, [this] { everySecond(); }};
    Network network_{lanes_, options_.network};  // Last, so that its sessions end before the services do.
};

}  // namespace

void run(const ServerOptions& options) {
    setLogLevel(options.logLevel);
    raiseOpenFileLimit();
    // Comes before the Server, which creates files: a mode of 0666 becomes 0600, for the owner
    // alone.
    umask(0077);
    // A closed log pipe or a file at its size limit is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Server(options).run();
}

}  // namespace qorva::server
