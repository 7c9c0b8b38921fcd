// The open connections, and the messages waiting to go out to them.
//
// Writes take effect in memory at once, so any message may tell of something that is not durable yet. Every message
// is therefore held until the batch it was made in is committed, and says what is to happen if that batch is lost.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/access/identity.h"
#include "server/core/rate_limit.h"

namespace qorva::server {

using SessionId = std::uint64_t;

// The far end of a connection. The core calls it only while it ends a commit.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void send(std::string message) = 0;
    // The core has ended the session and forgotten the peer.
    virtual void close() = 0;
};

struct Session {
    SessionId id;
    Peer* peer;
    std::string instance;
    std::string address;
    Identity identity;
    std::int64_t signOuts = 0;  // Those of the user before the token that it was signed in with.
    std::string client;         // From "hello".
    std::int64_t lastHeard = 0;
    Bucket traffic;
    std::uint64_t otherWork = 0;  // What its requests have cost outside the tree, in bytes of its share.
    std::size_t heldBytes = 0;
    int refusalsLogged = 0;
    bool closing = false;
};

class Sessions {
public:
    // Runs in place of sending a message whose batch was lost. Without one the message is sent regardless.
    using IfLost = std::function<void()>;

    explicit Sessions(std::size_t maxHeldBytes) : maxHeldBytes_(maxHeldBytes) {}

    Session& open(Session session);
    Session* find(SessionId id);
    const std::map<SessionId, Session>& all() const { return sessions_; }
    // Gives the session its client's name, and closes the one that had it before.
    void name(Session& session, std::string client);
    // Ignores the session from now on, and closes it after what it is still due.
    void close(Session& session);
    void forget(SessionId id);
    void onForgotten(std::function<void(const Session&)> handler) { forgotten_.push_back(std::move(handler)); }

    void send(SessionId id, std::string message, IfLost ifLost = {});
    // Called when a message is the first to wait for the next commit.
    std::function<void()> onWaiting;

    bool hasWaiting() const { return !gathering_.empty(); }
    void beginCommit();
    void endCommit(bool stored);

private:
    struct Held {
        SessionId session;
        std::optional<std::string> message;  // None closes the session.
        IfLost ifLost;
    };

    void hold(Held held);
    void release(Held& held, bool stored);

    std::size_t maxHeldBytes_;
    SessionId lastId_ = 0;
    std::map<SessionId, Session> sessions_;
    std::map<std::pair<std::string, std::string>, SessionId> byClient_;
    std::vector<std::function<void(const Session&)>> forgotten_;
    std::vector<Held> gathering_;
    std::vector<Held> committing_;
};

}  // namespace qorva::server
