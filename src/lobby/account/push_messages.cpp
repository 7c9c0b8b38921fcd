/*
 * Connects the lobby to push messaging in both directions. Once the services are ready, incoming
 * messages are turned into notices and the device's token is kept and written to the user's
 * record. The token and the user can become known in either order, so the token is held in
 * currentmessagingtoken_ and writing it can be asked for again. A separate function leaves a
 * notice for another user in the database.
 */
#include "lobby/account/push_messages.h"

#include "lobby/account/user_record.h"
#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"
#include "records/consts.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.push");

// Tokens are keys of an object with themselves as values: adding "b" to {"a": "a"} gives {"a":
// "a", "b": "b"}. A node that is not an object is replaced by one. The body depends on nothing but
// its arguments, so a transaction may run it more than once.
cloud::Verdict addToken(cloud::Value& node, const std::string& token) {
    if (!node.is_object()) node.emplace_object();
    cloud::Value& entry = node.get_object()[token];
    // The token is there already, so nothing needs to be written.
    if (entry.is_string() && entry.get_string() == token) return cloud::Verdict::Abort;
    entry = token;
    return cloud::Verdict::Commit;
}

}  // namespace

PushMessages::PushMessages(Shell& shell) : shell_(shell), scope_(shell.device.clock()) {
    shell.servicesReady.connect(scope_, [this] { InitializeCloudmessaging(); });
}

void PushMessages::InitializeCloudmessaging() {
    cloud::Push& push = shell_.device.cloud().push();
    scope_.keep(push.onMessage([this](const cloud::PushMessage& message) { OnMessageReceived(message); }));
    scope_.keep(push.onToken([this](const std::string& token) { OnTokenReceived(token); }));
    kLog.info("messaging initialised");
    push.requestPermission(scope_, [](const cloud::Status& status) {
        if (status.failedWith(cloud::ErrorCode::Cancelled)) return kLog.info("RequestPermission canceled.");
        kLog.info("RequestPermission ", status ? "completed" : "encounted an error. " + status.error().message);
    });
}

void PushMessages::OnMessageReceived(const cloud::PushMessage& message) {
    shell_.notices.handleNotification(noticeOf(message));
}

void PushMessages::OnTokenReceived(const std::string& token) {
    currentmessagingtoken_ = token;
    writemessagingtokingbytranscation();
}

void PushMessages::writemessagingtokingbytranscation() {
    kLog.info("writetokenbytranscation");
    if (shell_.userId().empty() || currentmessagingtoken_.empty()) return;
    // The body holds its own copy, so a newer token arriving meanwhile does not alter a
    // transaction under way.
    const auto body = [token = currentmessagingtoken_](cloud::Value& node) { return addToken(node, token); };
    userRecord(shell_.device, shell_.userId()).child("messagingtoken").transact(scope_, body, [](const auto& result) {
        if (!result) kLog.info("token not written: ", result.error().message);
    });
}

Notification noticeOf(const cloud::PushMessage& message) {
    Notification notice;
    if (!message.from.empty()) notice.from = message.from;
    for (const auto& [key, value] : message.data) {
        if (key == "btn_text") notice.btn_text = value;
        if (key == "btn_action") notice.btn_action = value;
        if (key == "title") notice.title = value;
        if (key == "body") notice.text = value;
    }
    // Comes after the data fields and wins over them: with "A" as the data's title and "B" as the
    // notification's, the notice is titled "B". The button's fields come from the data alone.
    if (message.notification) {
        notice.title = message.notification->title;
        notice.text = message.notification->body;
    }
    return notice;
}

void writenotificationto(cloud::Database& database, Scope& scope, const Notification& notif) {
    if (notif.to.empty()) return;
    Map record{{"current_timestamp", cloud::serverTimestamp()}};
    // The pairs refer to the fields of `notif` and do not copy them. The button's text and action
    // are not among what is written.
    const std::pair<const char*, const Text&> fields[] = {
        {"from", notif.from}, {"to", notif.to},       {"id", notif.id},         {"type", notif.type},
        {"text", notif.text}, {"title", notif.title}, {"gameid", notif.gameid},
    };
    for (const auto& [key, text] : fields) {
        // A field that is not present gets no key, rather than an empty text.
        if (text.present()) record[key] = text.str();
    }
    const auto notices = database.reference(Consts::gameNameSuffix + "Notifications");
    // push() makes a new key under the recipient, so earlier notices stay.
    notices.child(notif.to.str()).push().update(scope, std::move(record));
}

}  // namespace qorva::lobby
