/*
 * Sends the replies to one request through its session, each marked with the request's id, and
 * turns a thrown Refusal into an error reply.
 */
#include "server/core/call.h"

#include "server/log.h"
#include "tree/json_text.h"

namespace qorva::server {

namespace {

// Enough to see what a device gets wrong; a tampered one cannot flood the log.
constexpr int kRefusalsLoggedPerConnection = 20;

}  // namespace

void Call::answer(tree::Object fields) const {
    // Captures a copy, as this Call may be gone when the commit fails. The reply sent then has no
    // such fallback of its own, so it cannot repeat itself.
    answer(std::move(fields), [call = *this] { call.failUnavailable(); });
}

void Call::answer(tree::Object fields, Sessions::IfLost ifLost) const {
    fields["id"] = id_;
    sessions_->send(session_, tree::serialise(std::move(fields)), std::move(ifLost));
}

void Call::fail(Error error, std::string_view message, Sessions::IfLost ifLost) const {
    answer({{"error", tree::wire::nameOf(error)}, {"message", message}}, std::move(ifLost));
}

void Call::failUnavailable() const {
    fail(Error::Unavailable, "the server cannot store anything at the moment");
}

void Call::attempt(const std::function<void()>& handle) const {
    try {
        handle();
    } catch (const Refusal& refusal) {
        // Without a session or a log line nothing is logged or counted, but the refusal is still
        // answered below.
        if (Session* session = this->session(); session && !refusal.logLine.empty()) {
            if (session->refusalsLogged < kRefusalsLoggedPerConnection) log(LogLevel::Warning, refusal.logLine);
            // The twentieth refusal is logged and followed by the notice; the count then moves
            // past 20, so the notice comes once.
            if (++session->refusalsLogged == kRefusalsLoggedPerConnection) {
                log(LogLevel::Warning,
                    "no further refusal of connection " + std::to_string(session->id) + " is logged");
            }
        }
        fail(refusal.error, refusal.what());
    }
}

std::string requiredText(const tree::Value& request, std::string_view key) {
    // A missing key and a value of another type are refused alike; an empty text passes.
    const auto* text = tree::child(request, key).if_string();
    if (!text) throw Refusal(Error::BadRequest, "'" + std::string(key) + "' must be a text");
    return std::string(*text);
}

}  // namespace qorva::server
