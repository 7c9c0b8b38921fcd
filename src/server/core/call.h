// One request, and the means to answer it: once, at once or later. It must not outlive its core.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/core/sessions.h"
#include "server/refusal.h"
#include "tree/value.h"

namespace qorva::server {

class Call {
public:
    Call(Sessions& sessions, SessionId session, std::int64_t id) : sessions_(&sessions), session_(session), id_(id) {}

    std::int64_t id() const { return id_; }
    SessionId sessionId() const { return session_; }
    // Null once the connection is gone, which can only be so when answering later.
    Session* session() const { return sessions_->find(session_); }

    // Should the commit fail, the caller is told "unavailable" instead.
    void answer(tree::Object fields = {}) const;
    // The same, with another way to make up for a failed commit; an empty one sends the answer regardless.
    void answer(tree::Object fields, Sessions::IfLost ifLost) const;
    void fail(Error error, std::string_view message, Sessions::IfLost ifLost = {}) const;
    void failUnavailable() const;

    // Runs `handle`, and answers with the Refusal that it may throw.
    void attempt(const std::function<void()>& handle) const;

private:
    Sessions* sessions_;
    SessionId session_;
    std::int64_t id_;
};

// The text under `key`; refuses the request when there is none.
std::string requiredText(const tree::Value& request, std::string_view key);

}  // namespace qorva::server
