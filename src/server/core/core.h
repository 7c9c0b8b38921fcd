// The server without its sockets: it takes messages and a clock, and gives messages and rows to store.
// It has no thread, timer or randomness of its own, and is used from one thread.
//
//     auto store = openSqlite(":memory:");             // Outlives the core; a new core on it is a restart.
//     Core core(*store, {.secret = "…"}, {now, random});
//     const auto session = core.connect("default", peer, "10.0.0.1");
//     core.receive(*session, R"({"id":1,"op":"hello",…})");
//     core.flush();                                    // Commits, and only then calls peer.send().
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/access/tokens.h"
#include "server/core/accounts.h"
#include "server/core/call.h"
#include "server/core/instance.h"
#include "server/core/sessions.h"
#include "server/core/settings.h"
#include "server/core/shared_state.h"
#include "server/storage/store.h"

namespace qorva::server {

struct HttpReply {
    unsigned status = 404;
    std::string body = "Not found\n";
    std::string contentType = "text/plain; charset=utf-8";
    std::string location;  // For a redirect.
};

class Core {
public:
    // The cores of one process, each on a thread of its own, share `shared`; a core alone has its own.
    Core(Store& store, CoreSettings settings, Environment environment, SharedState* shared = nullptr);
    Core(const Core&) = delete;

    // Connections. A peer must stay until it is closed or disconnected; a core that ends tells nobody.
    bool hosts(const std::string& instance) const { return instances_.contains(instance); }
    // Nothing for an instance that is not hosted here. `address` is what rate limits count by.
    std::optional<SessionId> connect(const std::string& instance, Peer& peer, std::string address, Identity as = {});
    // Tells how long to leave the connection unread, should it have had more than its share.
    std::chrono::milliseconds receive(SessionId session, std::string_view message);
    void disconnect(SessionId session) { sessions_.forget(session); }
    HttpReply httpGet(std::string_view target) const;

    // About once a second: closes silent connections, tidies, and tries failed storage again.
    void tick();

    // Commits and sends until nothing is left. Cheap when nothing is.
    void flush();
    // The steps of flush(), for storing on another thread while messages keep coming; one commit at a time.
    // When there are no rows there is nothing to store.
    bool hasWork() const { return sessions_.hasWaiting() || journal_.hasChanges(); }
    std::vector<Row> beginCommit();
    void endCommit(const std::optional<StoreError>& failure);
    std::optional<StoreError> store(std::span<const Row> rows) const;

    // Adding a service. A handler may keep its Call and answer later, and may throw a Refusal.
    using Handler = std::function<void(const Call& call, tree::Value& request)>;
    void handle(const std::string& op, Handler handler) { handlers_[op] = std::move(handler); }
    // The same, for an op that only the default instance takes.
    void handleOnDefault(const std::string& op, Handler handler);
    // Serves the GET requests whose target starts with `prefix`, and is given the rest of the target.
    using Route = std::function<HttpReply(std::string_view rest)>;
    void route(const std::string& prefix, Route route) { routes_[prefix] = std::move(route); }
    // Makes the caller act as the account, and answers with it and its token.
    void answerSignedIn(const Call& call, const std::string& uid);

    Sessions& sessions() { return sessions_; }
    const Environment& environment() const { return environment_; }
    const CoreSettings& settings() const { return settings_; }
    // Only where the default instance is hosted.
    Vault& vault() { return instances_.at(std::string(tree::wire::kDefaultInstance))->vault(); }
    Accounts accounts() { return {vault(), environment_}; }

private:
    void handleConnectionOps();
    void handleAccountOps();
    void handleTreeOps();
    void dispatch(const Call& call, tree::Value& request);
    void authenticate(const Call& call, const std::string& token);
    std::int64_t signOutsOf(const std::string& uid);
    // Closes the connections that were signed in with a token that a sign-out has ended since.
    void closeSignedOut();
    void actAs(Session& session, Identity identity);
    Instance& instanceOf(const Session& session) { return *instances_.at(session.instance); }

    Store& store_;
    CoreSettings settings_;
    Environment environment_;
    Tokens tokens_;
    Journal journal_;
    Sessions sessions_;
    RateLimit guests_;
    std::unique_ptr<SharedState> ownShared_;
    SharedState& shared_;
    std::map<std::string, std::unique_ptr<Instance>> instances_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, Route> routes_;
    std::int64_t lastTidied_;
    std::uint64_t signOutsSeen_ = 0;
};

}  // namespace qorva::server
