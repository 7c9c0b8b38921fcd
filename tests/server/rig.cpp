/*
 * Runs a core in-process and plays its clients: a caller is the peer of its own session, so
 * requests enter through receive and the core's messages return through send, which sorts them
 * into answers and listener views. References to callers hold while others connect, until a
 * restart clears them.
 */
#include "server/rig.h"

namespace qorva::server {

using tree::child;
using tree::Value;

Caller::Caller(Core& core, const std::string& instance, const std::string& address, Identity as)
    : session(core.connect(instance, *this, address, std::move(as)).value()), core_(core) {}

std::int64_t Caller::post(tree::Object request) {
    request["id"] = ++lastId_;
    core_.receive(session, tree::serialise(request));
    return lastId_;
}

Value Caller::ask(tree::Object request) {
    const std::int64_t id = post(std::move(request));
    core_.flush();
    return answers_[id];
}

std::string Caller::outcomeOf(std::int64_t id) {
    // Looking up an unanswered id inserts a null, which reads as "no answer".
    return answers_[id].is_null() ? "no answer" : tree::asText(child(answers_[id], "error")).value_or("ok");
}

std::string Caller::outcome(tree::Object request) {
    ask(std::move(request));
    return outcomeOf(lastId_);
}

Value Caller::read(const tree::Path& path, const tree::Query& query) {
    const Value answer = ask(tree::wire::get(path, query));
    return child(answer, tree::wire::errorOf(answer) ? "error" : "value");
}

void Caller::send(std::string text) {
    const Value& message = received.emplace_back(tree::parse(text).value());
    // The answer to request 3 seeds view 3; a later message without an id but with listener 3
    // patches that view.
    if (const auto id = tree::asInteger(child(message, "id"))) {
        answers_[*id] = message;
        views_[*id] = child(message, "value");
    } else {
        tree::wire::applyChanges(views_[child(message, "listener").as_int64()], child(message, "changes"));
    }
}

Rig::Rig(Limits limits) : limits_(limits) {
    restart();
}

void Rig::restart() {
    // The core goes before the callers because it was given them as peers. Store, clock and random
    // state carry over.
    core.reset();
    callers_.clear();
    core.emplace(store, CoreSettings{.secret = "secret", .limits = limits_},
                 Environment{[this] { return now; }, [this] { return random_(); }});
}

Caller& Rig::connect(const std::string& uid, const std::string& instance, const std::string& client) {
    Caller& caller = callers_.emplace_back(*core, instance, "address of " + uid, Identity{uid});
    caller.ask(tree::wire::hello(client.empty() ? core->environment().randomKey(12) : client));
    return caller;
}

Caller& Rig::admin(const std::string& instance) {
    return callers_.emplace_back(*core, instance, "operator", Identity{.privileged = true});
}

Caller& Rig::connectSilently(const std::string& address) {
    return callers_.emplace_back(*core, "default", address, Identity());
}

void Rig::pass(std::int64_t milliseconds) {
    // The clock moves first so that the tick sees the new time. It jumps: pass(5000) ticks once.
    now += milliseconds;
    core->tick();
    core->flush();
}

}  // namespace qorva::server
