/*
 * Gives each signed-in session a token and lets a privileged caller send an event to the sessions
 * that hold one. enrol fills tokens_, send walks it, and the onForgotten handler takes entries
 * out.
 */
#include "server/services/push_messages.h"

#include "tree/json_text.h"

namespace qorva::server {
namespace {

constexpr std::size_t kDeviceKeyLength = 24;

// A token begins with its user's id. So nobody can listen in under another's token, a device that changes hands gets
// a new one, and the server has none to store.
bool isTokenOf(const std::string& uid, const std::string& token) {
    // The exact length matters when one id begins another: for user "a" a token has 1 + 1 + 24 =
    // 26 characters, so one of user "a-b", with 28, fails although it starts with "a-".
    return token.starts_with(uid + "-") && token.size() == uid.size() + 1 + kDeviceKeyLength && tree::isValidKey(token);
}

}  // namespace

PushMessages::PushMessages(Core& core) : core_(core) {
    core.handleOnDefault("pushToken", [this](const Call& call, tree::Value& request) { enrol(call, request); });
    core.handleOnDefault("push", [this](const Call& call, tree::Value& request) { send(call, request); });
    // send dereferences the session of every entry unchecked, so an entry must not outlive its
    // session.
    core.sessions().onForgotten([this](const Session& session) { tokens_.erase(session.id); });
}

void PushMessages::enrol(const Call& call, const tree::Value& request) {
    const std::string& uid = call.session()->identity.uid;
    if (uid.empty()) throw Refusal(Error::PermissionDenied, "sign in first");
    std::string token = tree::asText(tree::child(request, "token")).value_or("");
    // An app that shows a token of its own user keeps it.
    if (!isTokenOf(uid, token)) token = uid + "-" + core_.environment().randomKey(kDeviceKeyLength);
    tokens_[call.sessionId()] = token;
    call.answer({{"token", token}}, {});
}

void PushMessages::send(const Call& call, const tree::Value& request) {
    if (!call.session()->identity.privileged) throw Refusal(Error::PermissionDenied, "only the operator sends");
    tree::Object event{{"event", "push"}};
    for (const char* field : {"from", "notification", "data"}) {
        if (const tree::Value& value = tree::child(request, field); !value.is_null()) event[field] = value;
    }
    const std::string message = tree::serialise(event);
    const auto user = tree::asText(tree::child(request, "user"));
    const auto device = tree::asText(tree::child(request, "token"));

    std::int64_t delivered = 0;
    for (const auto& [id, token] : tokens_) {
        const std::string& uid = core_.sessions().find(id)->identity.uid;
        // Tested again, as the session's uid may differ from the one at enrolment. Without "user"
        // and "token" the message goes to all that pass.
        if (!isTokenOf(uid, token) || (user && user != uid) || (device && device != token)) continue;
        core_.sessions().send(id, message);
        ++delivered;
    }
    call.answer({{"delivered", delivered}}, {});
}

}  // namespace qorva::server
