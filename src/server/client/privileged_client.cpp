/*
 * Turns each call into a request with a rising id, kept in pending_ until its answer comes. submit
 * stores the request, sendWaiting sends what is stored in id order, and received takes the entry
 * out and runs its callback. Because unanswered requests stay in pending_, opened can send them
 * all again after a break, under their old ids. Listeners are held weakly, under the id of their
 * listen request, and that id also finds the listener an event is meant for.
 */
#include "server/client/privileged_client.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "server/log.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using tree::child;
using tree::Object;
using tree::Path;
using tree::Value;

// Over a socket, so that the server's receipts for this client stay few.
constexpr std::size_t kMaxInFlight = 128;

// A copy of a node, child by child.
class ChildCopies {
public:
    // Gives the children that now differ, in key order.
    std::vector<std::pair<std::string, Value>> apply(const Value& changes) {
        // Holds each touched child as it was before this call. try_emplace keeps the first value,
        // so a child that goes from 1 to 2 and back to 1 is not reported.
        Children before;
        const auto change = [&](const std::string& key, const Path& below, const Value& value) {
            Value& copy = children_[key];
            before.try_emplace(key, copy);
            tree::setAt(copy, below, value);
        };
        for (const tree::Child& each : tree::children(changes)) {
            if (const Path path(each.key); !path.empty()) {
                change(path[0], path.after(1), *each.value);
                continue;
            }
            // An empty path replaces the whole node: known children become null, then the new ones
            // are set. With {a: 1, b: 2} and a new node {b: 2, c: 3}, a is reported as null and c
            // as 3, while b is unchanged and left out. The keys exist already, so this walk
            // inserts nothing into the map it walks.
            for (const auto& entry : children_) change(entry.first, {}, nullptr);
            for (const tree::Child& fresh : tree::children(*each.value)) change(fresh.key, {}, *fresh.value);
        }

        std::vector<std::pair<std::string, Value>> differing;
        for (const auto& [key, old] : before) {
            const Value& now = children_[key];
            if (now != old) differing.emplace_back(key, now);
            // Erased only after the null was copied for the caller. A child that came and went
            // within one call was null before too, so it is dropped without a report.
            if (now.is_null()) children_.erase(key);
        }
        return differing;
    }

private:
    struct KeyOrder {
        bool operator()(std::string_view a, std::string_view b) const { return tree::keyLess(a, b); }
    };
    using Children = std::map<std::string, Value, KeyOrder>;

    Children children_;
};

}  // namespace

PrivilegedClient::PrivilegedClient(std::unique_ptr<Link> link) : link_(std::move(link)) {
    // Done in the body, when all members are built, because the link gets a reference to this
    // object for its events.
    link_->start(*this);
}

void PrivilegedClient::query(const Path& path, const tree::Query& query, Done done) {
    submit(wire::get(path, query), std::move(done));
}

void PrivilegedClient::set(const Path& path, Value value, Done done) {
    write(wire::set(path, std::move(value)), std::move(done));
}

void PrivilegedClient::update(const Path& path, Object values, Done done) {
    write(wire::update(path, std::move(values)), std::move(done));
}

void PrivilegedClient::updateIf(Object expected, Object values, Done done) {
    Object request = wire::update({}, std::move(values));
    request["expect"] = std::move(expected);
    write(std::move(request), std::move(done));
}

void PrivilegedClient::compareAndSet(const Path& path, Value expected, Value value, Done done) {
    write(wire::compareAndSet(path, std::move(expected), std::move(value)), std::move(done));
}

void PrivilegedClient::request(Object request, Done done) {
    submit(std::move(request), std::move(done), true);
}

// A write's number is its request's id, so everything before the oldest open request is settled.
void PrivilegedClient::write(Object request, Done done) {
    // submit must be the next to raise lastId_, or the number would differ from the id. A request
    // sent again keeps its number.
    if (link_->canBreak()) request["write"] = lastId_ + 1;
    submit(std::move(request), std::move(done));
}

void PrivilegedClient::submit(Object request, Done done, bool wholeAnswer) {
    request["id"] = ++lastId_;
    auto onAnswer = [done = std::move(done), wholeAnswer](const Value& answer) {
        const std::int64_t time = tree::asInteger(child(answer, "time")).value_or(0);
        if (done) done({wire::errorOf(answer), wholeAnswer ? answer : child(answer, "value"), time});
    };
    // Stored before any sending, so a request made while the link is down simply waits here.
    pending_[lastId_] = {std::move(request), std::move(onAnswer)};
    sendWaiting();
}

PrivilegedClient::Listening PrivilegedClient::listen(const Path& path, std::function<void(const Value&)> onValue) {
    return attach({path, [node = Value(), onValue = std::move(onValue)](const Value& changes) mutable {
                       wire::applyChanges(node, changes);
                       onValue(node);
                   }});
}

PrivilegedClient::Listening PrivilegedClient::listenToChildren(const Path& path, OnChild onChild,
                                                               std::function<void()> onLoaded) {
    return attach({path, [copies = ChildCopies(), onChild = std::move(onChild),
                          onLoaded = std::move(onLoaded)](const Value& changes) mutable {
                       for (const auto& [key, value] : copies.apply(changes)) onChild(key, value);
                       // Emptied before it is called, so it runs once, also when the node has no
                       // children, and not again after a reconnect.
                       if (onLoaded) std::exchange(onLoaded, {})();
                   }});
}

PrivilegedClient::Listening PrivilegedClient::listenToChanges(const Path& path, From from,
                                                              std::function<void(const Value&)> onChanges) {
    return attach({path, std::move(onChanges), from});
}

// The handle owns the listener, and may outlive the client.
PrivilegedClient::Listening PrivilegedClient::attach(Listener listener) {
    const std::int64_t id = ++lastId_;
    const auto kept = std::make_shared<Listener>(std::move(listener));
    listeners_[id] = kept;
    sendListen(id, *kept);
    return {kept.get(), [this, id, kept = kept, alive = std::weak_ptr(alive_)](void*) mutable {
                // The listener is let go even when the client has ended; past the next check,
                // `this` may be used. alive_ is the client's last member and so destroyed first,
                // which makes handles dropped during its destruction stop here too.
                kept.reset();
                if (alive.expired()) return;
                listeners_.erase(id);
                submit(wire::unlisten(id), {});
            }};
}

void PrivilegedClient::sendListen(std::int64_t id, const Listener& attached) {
    Object request = wire::listen(attached.path);
    if (attached.from == From::TheNextChange) request["initial"] = false;
    request["id"] = id;
    // Using the listener's own id puts a repeated listen back in its old place: listener 4 goes
    // out again before a waiting write 7. A listen still unanswered is replaced, not doubled.
    pending_[id] = {std::move(request), [this, id](const Value& answer) {
                        // Looked up when the answer comes, as the handle may be gone by then. The
                        // lock keeps the listener alive through its callback, even if that drops
                        // the handle.
                        const auto found = listeners_.find(id);
                        const auto listener = found == listeners_.end() ? nullptr : found->second.lock();
                        if (listener && listener->from == From::TheValueNow && !wire::errorOf(answer))
                            listener->onChanges(Object{{"", child(answer, "value")}});
                    }};
    sendWaiting();
}

void PrivilegedClient::sendWaiting() {
    while (open_ && (!link_->canBreak() || inFlight_ < kMaxInFlight)) {
        // The lowest id not yet sent over this connection. Ids may have gaps, since answered
        // requests leave the map.
        const auto next = pending_.upper_bound(lastSent_);
        if (next == pending_.end()) return;
        Object& request = next->second.request;
        // Worked out at each sending, so a repeat carries the latest state. With 5, 7 and 8
        // pending, 8 goes out with settled 4.
        if (request.contains("write")) request["settled"] = pending_.begin()->first - 1;
        lastSent_ = next->first;
        ++inFlight_;
        link_->send(tree::serialise(request));
    }
}

void PrivilegedClient::opened() {
    for (const auto& [id, weak] : listeners_) {
        if (const auto listener = weak.lock()) sendListen(id, *listener);
    }
    // Set only after the loop, so that sendListen merely stores its requests. Sending then starts
    // from the lowest id, as ids begin at 1, and old writes and listens keep their order.
    open_ = true;
    lastSent_ = 0;
    inFlight_ = 0;
    sendWaiting();
}

void PrivilegedClient::received(std::string_view text) {
    const Value message = tree::parse(text).value_or(nullptr);
    if (child(message, "event") == "change") {
        const auto found = listeners_.find(tree::asInteger(child(message, "listener")).value_or(0));
        if (found == listeners_.end()) return;
        if (const auto listener = found->second.lock()) listener->onChanges(child(message, "changes"));
        return;
    }
    const auto error = wire::errorOf(message);
    if (error && error != wire::Error::Conflict && error != wire::Error::Unavailable) {
        log(LogLevel::Warning,
            "a privileged request was refused: " + tree::asText(child(message, "message")).value_or(""));
    }
    // Taken out before the callback runs, so the callback may add requests, and a second answer to
    // the same id finds nothing. The slot is freed first too, for requests made inside the
    // callback.
    const auto answered = pending_.extract(tree::asInteger(child(message, "id")).value_or(0));
    if (!answered) return;
    --inFlight_;
    answered.mapped().onAnswer(message);
    sendWaiting();
}

void PrivilegedClient::unreachable() {
    const Value answer = Object{{"error", wire::nameOf(wire::Error::Unavailable)}};
    // The map is emptied first, so requests made by these callbacks wait in the new one instead of
    // failing in this round. Listeners stay in listeners_ and are asked for again by opened.
    for (const auto& entry : std::exchange(pending_, {})) entry.second.onAnswer(answer);
}

}  // namespace qorva::server
