/*
 * Carries requests over a line that may close and reopen. enqueue gives a request its id and
 * stores it until it is answered, fails or is withdrawn; a standing one stays after its answer.
 * onOpened sends the whole store again, so a standing request is answered anew after each
 * reconnect. Errands, such as greetings, tokens and probes, belong to one socket and are forgotten
 * when it closes. watch runs while the line is started and sees to deadlines, probes and the idle
 * stop.
 */
#include "platform/cloud/connection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/cloud/errors.h"
#include "tree/json_text.h"
#include "tree/wire.h"

namespace qorva::cloud {
namespace {

namespace wire = tree::wire;

constexpr double kWatchSeconds = 0.5;
// After this much silence the link is probed at every watch, and it counts as dead when so many probes go unanswered.
constexpr double kQuietSeconds = 2;
constexpr int kMaxProbes = 12;
// With no request or event for a while the app only lies open, and probes seldom: that spares battery and server.
constexpr double kRestAfterSeconds = 30;
constexpr double kQuietAtRestSeconds = 10;
// The server hangs up on a client that says nothing for a minute, however much it tells that client.
constexpr double kSpeakEverySeconds = 30;
// A connection that nobody has used for this long is closed until it is needed again.
constexpr double kIdleSeconds = 60;
// The server would hang up on a longer one.
constexpr std::size_t kMaxMessageBytes = 256 * 1024;

std::string newClientKey(Backend& backend) {
    const std::string first = std::to_string(backend.randomBits());
    return "client-" + first + "-" + std::to_string(backend.randomBits());
}

}  // namespace

Connection::Connection(Pump& pump, Backend& backend, std::string url)
    : pump_(pump),
      client_(newClientKey(backend)),
      serverTime_(pump.clock()),
      line_(pump, backend, std::move(url),
            {.opened = [this] { onOpened(); },
             .received = [this](const std::string& text) { onMessage(text); },
             .closed = [this] { onClosed(); }}),
      scope_(pump.clock(), TimeBase::Real) {}

void Connection::request(tree::Object request, Answer done, Kind kind, double waited) {
    // The time already waited comes off the limit: with 3 seconds waited, the deadline is 3
    // seconds sooner.
    enqueue(std::move(request),
            {.kind = kind, .deadline = pump_.now() + kRequestSeconds - waited, .done = std::move(done)});
}

Subscription Connection::stand(tree::Object request, Answer answered, Change changed) {
    const bool listens = changed != nullptr;
    const auto id = enqueue(
        std::move(request),
        {.kind = Kind::Standing, .done = std::move(answered), .changed = std::move(changed), .listens = listens});
    return Subscription(scope_.guard([this, id] { withdraw(id); }));
}

std::int64_t Connection::enqueue(tree::Object fields, Request request) {
    // Requests and errands draw from the same counter, so an answer's id can match only one of
    // them.
    const auto id = ++lastId_;
    fields["id"] = id;
    if (request.writes()) {
        fields["write"] = id;
        fields["settled"] = settledWrites(id);
    }
    request.text = tree::serialise(tree::Value(std::move(fields)));

    if (request.text.size() > kMaxMessageBytes) {
        // Posted, like the timeout below, so that done does not run inside the caller's own call.
        // The id returned is not stored, and withdrawing it does nothing.
        pump_.post([done = std::move(request.done)] { done(Error{ErrorCode::InvalidRequest, "too big to send"}); });
        return id;
    }
    if (request.kind != Kind::Standing && request.deadline <= pump_.now()) {
        pump_.post([done = std::move(request.done)] { done(timeoutError(false)); });
        return id;
    }

    Request& stored = *requests_.emplace(id, std::make_shared<Request>(std::move(request))).first->second;
    usedAt_ = busyAt_ = pump_.now();
    // A line that is started but not yet open needs nothing here, as onOpened sends what is
    // stored.
    if (line_.isOpen()) {
        transmit(stored);
    } else if (!line_.isStarted()) {
        line_.start();
        scope_.invokeRepeating("watch", kWatchSeconds, kWatchSeconds, [this] { watch(); });
    }
    return id;
}

void Connection::transmit(Request& request) {
    // Only the first sending sets this deadline; repeats find sentAt filled, so reconnects cannot
    // extend the wait.
    if (!std::exchange(request.sentAt, pump_.now()) && request.kind == Kind::CompareAndSet) {
        request.deadline = pump_.now() + kInDoubtSeconds;
    }
    spokeAt_ = pump_.now();
    line_.send(request.text);
}

void Connection::withdraw(std::int64_t id) {
    const auto entry = requests_.extract(id);
    if (entry && entry.mapped()->listens && line_.isOpen()) sendErrand(wire::unlisten(id));
}

void Connection::fail(std::int64_t id, Error error) {
    if (const auto entry = requests_.extract(id)) {
        pump_.post([request = entry.mapped(), error = std::move(error)] { request->done(error); });
    }
}

std::int64_t Connection::settledWrites(std::int64_t next) const {
    // Ids grow and the map is ordered by them, so the first write found is the oldest. With writes
    // 5 and 7 open and 9 next this gives 4; with none open, 8.
    const auto oldest = std::ranges::find_if(requests_, [](const auto& entry) { return entry.second->writes(); });
    return (oldest == requests_.end() ? next : oldest->first) - 1;
}

void Connection::actAs(std::string token) {
    const std::string before = std::exchange(token_, std::move(token));
    if (!line_.isOpen()) {
        // After a sign-out on a closed line the old token is kept, so that onOpened can present it
        // once more and sign it out there.
        if (endsTokens_ && token_.empty() && !before.empty()) untoldSignOut_ = before;
        return;
    }
    if (token_.empty()) {
        sendErrand({{"op", "signOut"}});
    } else {
        sendToken();
    }
}

void Connection::cancelWrites() {
    // Loops over a copy, as fail removes entries from requests_.
    for (const auto& [id, request] : std::map(requests_)) {
        if (request->writes()) fail(id, accountChangedError());
    }
}

void Connection::sendErrand(tree::Object request, Errand answered) {
    request["id"] = ++lastId_;
    if (answered) errands_.emplace(lastId_, std::move(answered));
    spokeAt_ = pump_.now();
    line_.send(tree::serialise(tree::Value(std::move(request))));
}

void Connection::sendTimed(tree::Object request) {
    sendErrand(std::move(request), [this, sentAt = pump_.now()](const tree::Value& answer) {
        if (!noteTime(answer, sentAt)) return line_.drop();
        greeted_ = true;
    });
}

void Connection::sendToken() {
    sendErrand(wire::auth(token_), [this, sent = token_](const tree::Value& answer) {
        const auto error = wire::errorOf(answer);
        // The requests behind it would be judged as a stranger's, so they get another socket instead.
        if (error && error != wire::Error::InvalidToken) return line_.drop();
        // The token may have been replaced while this one was being judged; a verdict on the old
        // one must not sign out the new account.
        if (sent == token_) tokenJudged.emit(error ? std::nullopt : std::optional(answer));
    });
}

bool Connection::noteTime(const tree::Value& answer, double sentAt) {
    const auto time = tree::asInteger(tree::child(answer, "time"));
    if (time) serverTime_.sample(*time, pump_.now() - sentAt);
    return time.has_value();
}

void Connection::onOpened() {
    heardAt_ = busyAt_ = pump_.now();
    unansweredProbes_ = 0;
    // The order matters: the greeting, the end of an old token, the current token, and the
    // requests last, so that they are judged under it. The map yields them in order of id.
    sendTimed(wire::hello(client_));
    if (!untoldSignOut_.empty()) {
        sendErrand(wire::auth(std::exchange(untoldSignOut_, {})));
        sendErrand({{"op", "signOut"}});
    }
    if (!token_.empty()) sendToken();
    for (const auto& [id, request] : requests_) transmit(*request);
}

void Connection::onClosed() {
    errands_.clear();
    if (!std::exchange(greeted_, false)) return;
    kLog.info("disconnected");
    disconnected.emit();
}

void Connection::onMessage(const std::string& text) {
    heardAt_ = pump_.now();
    unansweredProbes_ = 0;
    auto message = tree::parse(text);
    if (!message || !message->is_object()) return line_.drop();
    if (const auto id = tree::asInteger(tree::child(*message, "id"))) {
        onAnswer(*id, std::move(*message));
    } else {
        onEvent(*message);
    }
}

void Connection::onAnswer(std::int64_t id, tree::Value answer) {
    if (const auto errand = errands_.extract(id)) return errand.mapped()(answer);
    const auto found = requests_.find(id);
    if (found == requests_.end()) return;
    // Errands have returned above, so only the answer to a stored request resets the back-off; a
    // greeting alone does not.
    line_.resetBackOff();

    const auto request = found->second;
    // A write's time may be that of an earlier try.
    if (!request->writes() && request->sentAt) noteTime(answer, *request->sentAt);
    const auto error = wire::errorOf(answer);
    // A conflict is passed on as an answer, not as an error. Any other error also removes a
    // standing request, so it is not sent again.
    const bool failed = error && error != wire::Error::Conflict;
    if (failed || request->kind != Kind::Standing) requests_.erase(found);
    if (failed) return request->done(errorOf(*error, answer));
    request->done(std::move(answer));
}

void Connection::onEvent(const tree::Value& event) {
    busyAt_ = pump_.now();
    if (tree::child(event, "event") == "push") return pushed.emit(event);
    if (tree::child(event, "event") != "change") return;
    const auto found = requests_.find(tree::asInteger(tree::child(event, "listener")).value_or(0));
    if (found == requests_.end() || !found->second->listens) return;
    const auto request = found->second;  // The listener may withdraw itself.
    request->changed(tree::child(event, "changes"));
}

void Connection::watch() {
    expireRequests();
    // Standing requests count as use, so a listener keeps the line up; the 60 seconds start once
    // nothing is pending.
    if (!requests_.empty()) usedAt_ = pump_.now();
    // Each answered probe moves heardAt_ but not busyAt_, so after 30 seconds of nothing but
    // probes the slower pace begins. A new request sets busyAt_ to now and brings the 2 seconds
    // back.
    const double quietSeconds = heardAt_ - busyAt_ > kRestAfterSeconds ? kQuietAtRestSeconds : kQuietSeconds;
    const bool isQuiet = pump_.now() - heardAt_ >= quietSeconds - kTimeTolerance;
    if (pump_.now() - usedAt_ > kIdleSeconds) {
        scope_.cancelInvoke("watch");
        line_.stop();
    } else if (line_.isOpen() && (isQuiet || pump_.now() - spokeAt_ >= kSpeakEverySeconds)) {
        probe();
    }
}

void Connection::expireRequests() {
    std::vector<std::pair<std::int64_t, bool>> expired;
    for (const auto& [id, request] : requests_) {
        if (request->kind != Kind::Standing && request->deadline <= pump_.now()) {
            expired.emplace_back(id, request->sentAt.has_value());
        }
    }
    // Failed in a second pass, since fail takes entries out of the map walked above.
    for (const auto& [id, sent] : expired) fail(id, timeoutError(sent));
    // What was given up on must not take effect behind our back if that can be helped.
    if (!expired.empty()) line_.drop();
}

void Connection::probe() {
    // On a silent line probes go out at about 2, 2.5 and so on up to 7.5 seconds, which makes 12;
    // the watch at about 8 seconds drops the line.
    if (unansweredProbes_++ == kMaxProbes) return line_.drop();
    sendTimed({{"op", "ping"}});
}

}  // namespace qorva::cloud
