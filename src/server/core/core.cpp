/*
 * Turns messages into work and work into commits. receive() checks a message, dispatch() finds the
 * handler by its op, and the handler's answers and row changes wait in sessions_ and journal_
 * until a commit. beginCommit(), store() and endCommit() must run in that order; flush() repeats
 * them until nothing waits. tick() does what no message triggers: it closes connections that are
 * silent or signed out, retries the journal and, once a minute, tidies. Cores of one process meet
 * in shared_, which carries sign-outs, address traffic and storage failures between them.
 */
#include "server/core/core.h"

#include <algorithm>
#include <ranges>

#include "server/log.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

constexpr std::int64_t kTidyEveryMs = 60'000;
// What handling any message costs, in bytes of a connection's share.
constexpr std::size_t kMessageOverhead = 256;

}  // namespace

// From here on only settings_ and environment_ may be read, as the parameters have been moved
// from. ownShared_ must be declared before shared_, which may refer to what it holds.
Core::Core(Store& store, CoreSettings settings, Environment environment, SharedState* shared)
    : store_(store),
      settings_(std::move(settings)),
      environment_(std::move(environment)),
      tokens_(settings_.secret),
      sessions_(settings_.limits.unsentBytes),
      guests_({settings_.limits.guestsPerHour, 3'600'000}),
      ownShared_(shared ? nullptr
                        : std::make_unique<SharedState>(settings_.limits.trafficOfAddress(), settings_.instances)),
      shared_(shared ? *shared : *ownShared_),
      lastTidied_(environment_.now()) {
    for (const std::string& name : settings_.instances) {
        instances_[name] =
            std::make_unique<Instance>(name, store, journal_, sessions_, settings_.limits, environment_.random);
    }
    // Sign-out counts must be known before a token is checked, or one ended before a restart would
    // pass. They come from the accounts where the default instance is hosted, and otherwise from
    // the copies that the 'signedOut' op left in the vaults.
    if (hosts(std::string(tree::wire::kDefaultInstance))) {
        for (const std::string& uid : accounts().signedOut()) shared_.noteSignOuts(uid, accounts().signOuts(uid));
    } else {
        for (const auto& instance : instances_ | std::views::values) {
            Accounts kept{instance->vault(), environment_};
            for (const std::string& uid : kept.signedOut()) shared_.noteSignOuts(uid, kept.signOuts(uid));
        }
    }
    // Read after the noting above, so that the first tick does not take this core's own start for
    // news.
    signOutsSeen_ = shared_.signOutsNoted();
    // Listeners look up their session and use it unchecked, so none may outlive it.
    sessions_.onForgotten([this](const Session& session) { instanceOf(session).listeners().removeAll(session.id); });
    handleConnectionOps();
    handleAccountOps();
    handleTreeOps();
    route("/health", [this](std::string_view) {
        const bool failing = shared_.isStorageFailing();
        const tree::Object health{{"status", failing ? "storage failing" : "ok"},
                                  {"version", QORVA_VERSION},
                                  {"instances", boost::json::value_from(shared_.instances())}};
        return HttpReply{failing ? 503U : 200U, tree::serialise(health) + '\n', "application/json"};
    });
}

std::optional<SessionId> Core::connect(const std::string& instance, Peer& peer, std::string address, Identity as) {
    if (!hosts(instance)) return std::nullopt;
    return sessions_
        .open({.peer = &peer,
               .instance = instance,
               .address = std::move(address),
               .identity = std::move(as),
               .lastHeard = environment_.now()})
        .id;
}

std::chrono::milliseconds Core::receive(SessionId id, std::string_view message) {
    Session* session = sessions_.find(id);
    if (!session || session->closing) return {};
    session->lastHeard = environment_.now();

    // The size is checked before parsing, so an oversized message costs no parse. It then ends
    // like malformed text: request stays null, no id is found, and the connection is closed,
    // because an answer needs an id to go to.
    const bool fits = session->identity.privileged || message.size() <= settings_.limits.messageBytes;
    auto parsed = fits ? tree::parseChecked(message) : std::nullopt;
    tree::Value request = parsed ? std::move(parsed->value) : nullptr;
    const auto* requestId = request.is_object() ? tree::child(request, "id").if_int64() : nullptr;
    if (!requestId) {
        log(LogLevel::Debug, "closing a connection from " + session->address + ": not a request");
        sessions_.close(*session);
        return {};
    }

    // Covers reading, other work and bytes held for the session. Only the growth during this
    // message is charged: a 100-byte message that adds 400 costs 256 + 100 + 400 = 756.
    const auto work = [&] { return instanceOf(*session).work() + session->otherWork + session->heldBytes; };
    const std::uint64_t workBefore = work();
    const Call call(sessions_, id, *requestId);
    call.attempt([&] {
        // Kept, it would come back as another number, or as nothing at all.
        if (parsed->hasNumberOutOfRange) throw Refusal(Error::BadRequest, "a number is infinite or beyond 64 bits");
        dispatch(call, request);
    });

    if (session->identity.privileged) return {};
    const auto cost = static_cast<double>(kMessageOverhead + message.size() + work() - workBefore);
    // Both shares are charged, the connection's and its address's, and the longer wait counts.
    // Opening more connections from one address therefore gains no extra traffic.
    return std::chrono::milliseconds(
        std::max(session->traffic.spend(settings_.limits.traffic(), cost, session->lastHeard),
                 shared_.spendTraffic(session->address, cost, session->lastHeard)));
}

void Core::dispatch(const Call& call, tree::Value& request) {
    // An unknown op is refused before the 'hello' rule is looked at. Refusals thrown here or in a
    // handler end in the attempt() of receive().
    const auto handler = handlers_.find(requiredText(request, "op"));
    if (handler == handlers_.end()) throw Refusal(Error::BadRequest, "unknown op");
    const Session& session = *call.session();
    if (session.client.empty() && !session.identity.privileged && handler->first != "hello") {
        throw Refusal(Error::BadRequest, "'hello' comes first");
    }
    handler->second(call, request);
}

void Core::handleOnDefault(const std::string& op, Handler handler) {
    handle(op, [handler = std::move(handler)](const Call& call, tree::Value& request) {
        if (call.session()->instance != tree::wire::kDefaultInstance) {
            throw Refusal(Error::BadRequest, "only the default instance takes this op");
        }
        handler(call, request);
    });
}

HttpReply Core::httpGet(std::string_view target) const {
    // The map is sorted, so a longer prefix comes after a shorter one that it begins with. Walking
    // backwards lets the more specific route win: with "/" and "/health", a request for "/health"
    // reaches the second.
    for (const auto& [prefix, route] : std::views::reverse(routes_)) {
        if (target.starts_with(prefix)) return route(target.substr(prefix.size()));
    }
    return {};
}

void Core::tick() {
    const std::int64_t now = environment_.now();
    // Comparing two counters spares a walk over the sessions on a tick without new sign-outs,
    // including those noted by other cores.
    if (shared_.signOutsNoted() != signOutsSeen_) closeSignedOut();
    for (const auto& [id, session] : sessions_.all()) {
        const bool silent = now - session.lastHeard > settings_.limits.silenceMs;
        if (silent && !session.identity.privileged) sessions_.close(*sessions_.find(id));
    }
    journal_.retry();
    if (now - lastTidied_ < kTidyEveryMs) return;
    lastTidied_ = now;
    guests_.forgetIdle(now);
    shared_.forgetIdle(now);
    for (const auto& instance : instances_ | std::views::values) instance->tidy(now);
}

void Core::closeSignedOut() {
    signOutsSeen_ = shared_.signOutsNoted();
    for (const auto& [id, session] : sessions_.all()) {
        if (session.identity.privileged || session.identity.uid.empty() || session.closing) continue;
        // A session keeps the count its token was issued with. One that signed in at 2 is closed
        // once the count is 3, while one with a token issued at 3 stays.
        if (session.signOuts < signOutsOf(session.identity.uid)) sessions_.close(*sessions_.find(id));
    }
}

// A loop, because ending a commit can queue new messages, as when a lost read is answered again.
void Core::flush() {
    while (hasWork()) endCommit(store(beginCommit()));
}

std::vector<Row> Core::beginCommit() {
    sessions_.beginCommit();
    return journal_.beginCommit();
}

std::optional<StoreError> Core::store(std::span<const Row> rows) const {
    return commitOrFailure(store_, rows);
}

// The cores of a process share the store, so one of them tells of a failure, and the last to see it end does.
void Core::endCommit(const std::optional<StoreError>& failure) {
    // Comes before sessions_.endCommit(), whose callbacks for lost messages look at the tree,
    // accounts and receipts again and must find them as the journal leaves them.
    journal_.endCommit(!failure);
    const auto [wasFailing, isFailing] = shared_.noteStorage(this, journal_.isFailing());
    if (failure) {
        log(wasFailing ? LogLevel::Debug : LogLevel::Error, std::string("cannot store: ") + failure->what());
    } else if (wasFailing && !isFailing) {
        log(LogLevel::Warning, "storage works again");
    }
    sessions_.endCommit(!failure);
}

}  // namespace qorva::server
