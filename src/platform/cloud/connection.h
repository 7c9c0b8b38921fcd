// The conversation with one instance (docs/protocol.md), carried on over as many sockets as it takes: on each new
// one it greets, signs in, and sends again every request that is unanswered or standing, in their first order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/line.h"
#include "platform/cloud/server_time.h"
#include "platform/engine/signal.h"
#include "tree/value.h"

namespace qorva::cloud {

// How long a request may take before it fails.
inline constexpr double kRequestSeconds = 15;
// The same for a transaction's write once it has gone out. Only the server knows whether it landed, so its word is
// worth waiting out a longer outage for.
inline constexpr double kInDoubtSeconds = 75;

class Connection {
public:
    // Gets the server's answer, or the error it stands for. A conflict counts as an answer.
    using Answer = std::function<void(Result<tree::Value> answer)>;
    using Change = std::function<void(const tree::Value& changes)>;
    enum class Kind { Read, Write, CompareAndSet, Standing };

    Connection(Pump& pump, Backend& backend, std::string url);

    // `waited` is the part of its time that the request has already spent in a queue.
    void request(tree::Object request, Answer done, Kind kind = Kind::Read, double waited = 0);
    // A request that is made anew on every socket, and so answered again and again. It never times out.
    Subscription stand(tree::Object request, Answer answered, Change changed = {});

    // Acts as the token's account from now on; as nobody when it is empty.
    void actAs(std::string token);
    // For the default instance's connection, whose sign-out ends the user's tokens: one made while the line is down
    // is sent, with the token it ends, as soon as the line is up again.
    void endTokensOnSignOut() { endsTokens_ = true; }
    // The same account goes on under a newer token.
    void renewToken(std::string token) { token_ = std::move(token); }
    // Fails the unanswered writes, which must not be sent in another account's name.
    void cancelWrites();

    bool isConnected() const { return greeted_; }
    const ServerTime& serverTime() const { return serverTime_; }
    Pump& pump() const { return pump_; }

    Signal<> disconnected;
    // The server has judged the current token: its answer, or nothing if it refused it.
    Signal<const std::optional<tree::Value>&> tokenJudged;
    Signal<const tree::Value&> pushed;

private:
    struct Request {
        std::string text;
        Kind kind;
        double deadline;
        Answer done;
        Change changed;
        bool listens = false;
        std::optional<double> sentAt;

        bool writes() const { return kind == Kind::Write || kind == Kind::CompareAndSet; }
    };
    // The connection's own requests, which end with the socket.
    using Errand = std::function<void(const tree::Value& answer)>;

    std::int64_t enqueue(tree::Object fields, Request request);
    void transmit(Request& request);
    void withdraw(std::int64_t id);
    void fail(std::int64_t id, Error error);
    std::int64_t settledWrites(std::int64_t next) const;

    void sendErrand(tree::Object request, Errand answered = {});
    void sendTimed(tree::Object request);
    void sendToken();
    bool noteTime(const tree::Value& answer, double sentAt);

    void onOpened();
    void onClosed();
    void onMessage(const std::string& text);
    void onAnswer(std::int64_t id, tree::Value answer);
    void onEvent(const tree::Value& event);

    void watch();
    void expireRequests();
    void probe();

    Pump& pump_;
    std::string client_;
    std::string token_;
    bool endsTokens_ = false;
    std::string untoldSignOut_;  // The token of a sign-out that the server has yet to hear of.
    ServerTime serverTime_;
    std::int64_t lastId_ = 0;
    std::map<std::int64_t, std::shared_ptr<Request>> requests_;
    std::map<std::int64_t, Errand> errands_;
    bool greeted_ = false;
    double usedAt_ = 0;
    double busyAt_ = 0;
    double heardAt_ = 0;
    double spokeAt_ = 0;
    int unansweredProbes_ = 0;
    Line line_;
    Scope scope_;
};

}  // namespace qorva::cloud
