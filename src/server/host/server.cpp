#include "server/host/server.h"

#include <sys/stat.h>

#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <iostream>
#include <optional>

#include "server/client/instances.h"
#include "server/component/component.h"
#include "server/core/core.h"
#include "server/host/committer.h"
#include "server/host/data_folder.h"
#include "server/host/downloader.h"
#include "server/host/remote_link.h"
#include "server/host/system.h"
#include "server/host/ticker.h"
#include "server/services/app_services.h"

namespace qorva::server {
namespace {

using namespace std::chrono_literals;

CoreSettings withSecret(CoreSettings settings, std::string secret) {
    settings.secret = std::move(secret);
    return settings;
}

std::unique_ptr<Store> openStore(const DataFolder& folder, const std::string& postgres) {
    folder.keepToEngine(postgres.empty() ? "SQLite" : "PostgreSQL");
    return postgres.empty() ? openSqlite(folder.sqliteFile()) : openPostgres(postgres);
}

class Server {
public:
    explicit Server(const ServerOptions& options) : options_(options) {
        for (const auto& [name, url] : options.remoteInstances) {
            if (core_.hosts(name))
                throw std::runtime_error("'" + name + "' is both hosted and remote; see --instances");
            instances_.add(name, remoteLink(io_, InstanceAddress(url, name), core_.settings().secret));
        }
        if (core_.hosts(std::string(tree::wire::kDefaultInstance))) {
            appServices_.emplace(core_, options.providers, downloader_.fetcher());
            if (!options.withoutComponent) component_.emplace(instances_, core_.environment());
        }
        signals_.async_wait([this](boost::system::error_code, int) { io_.stop(); });
    }

    void run() {
        folder_.publishAddress(network_.url());
        std::cout << "listening on " << network_.url() << std::endl;
        io_.run();
        stop();
    }

private:
    void everySecond() {
        core_.tick();
        if (component_) component_->tick();
        committer_.wake();
    }

    // Takes no more requests, but commits and answers those it has taken.
    void stop() {
        log(LogLevel::Info, "stopping");
        network_.stopAccepting();
        for (const auto& entry : core_.sessions().all()) core_.sessions().close(*core_.sessions().find(entry.first));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        io_.restart();
        while ((network_.clients() > 0 || core_.hasWork()) && io_.run_one_until(deadline) > 0) {
        }
    }

    const ServerOptions& options_;
    DataFolder folder_{options_.data};
    std::unique_ptr<Store> store_ = openStore(folder_, options_.postgres);
    Core core_{*store_, withSecret(options_.core, folder_.secret()), systemEnvironment()};
    boost::asio::io_context io_{1};
    boost::asio::signal_set signals_{io_, SIGTERM, SIGINT};
    Committer committer_{io_, core_};
    Downloader downloader_{io_};
    std::optional<AppServices> appServices_;
    Instances instances_{core_};
    std::optional<Component> component_;
    Ticker ticker_{io_, 1s, [this] { everySecond(); }};
    Network network_{io_, core_, options_.network};  // Last, so that its sessions end before the services do.
};

}  // namespace

void run(const ServerOptions& options) {
    setLogLevel(options.logLevel);
    raiseOpenFileLimit();
    umask(0077);
    // A closed log pipe or a file at its size limit is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Server(options).run();
}

}  // namespace qorva::server
