#include "platform/cloud/push.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"
#include "platform/cloud/snapshot.h"

namespace qorva::cloud {
namespace {

PushMessage messageOf(const Snapshot& event) {
    PushMessage message{.from = event.child("from").text()};
    if (const Snapshot shown = event.child("notification"); shown.exists()) {
        message.notification = {shown.child("title").text(), shown.child("body").text()};
    }
    for (const Snapshot& entry : event.child("data").children()) message.data.emplace_back(entry.key(), entry.text());
    return message;
}

}  // namespace

Push::Push(Connection& connection, Auth& auth, SecretFile file)
    : connection_(connection), auth_(auth), file_(std::move(file)), scope_(connection.pump().clock()) {
    connection_.pushed.connect(scope_, [this](const Value& event) { received_.emit(messageOf({"", event})); });
    scope_.keep(auth_.onAccountChanged([this](const auto&) {
        token_.clear();
        if (wanted_) enrol();
    }));
}

Subscription Push::onToken(std::function<void(const std::string&)> report) {
    const auto scope = std::make_shared<Scope>(scope_.clock());
    auto reportNew = scope->guard([this, report = std::move(report), last = std::make_shared<std::string>()] {
        if (!token_.empty() && std::exchange(*last, token_) != token_) report(*last);
    });
    tokenChanged_.connect(*scope, reportNew);
    connection_.pump().post(reportNew);
    if (!std::exchange(wanted_, true)) enrol();
    return Subscription([scope] {});
}

Subscription Push::onMessage(std::function<void(const PushMessage&)> report) {
    if (!std::exchange(wanted_, true)) enrol();
    return received_.connect(std::move(report));
}

void Push::requestPermission(Scope& scope, StatusCallback done) {
    connection_.pump().post(std::bind_front(within(scope, std::move(done)), Status(std::monostate())));
}

void Push::enrol() {
    enrolment_.reset();
    if (tokenRegistrationOnInit && auth_.currentAccount()) enrolWith(file_.load());
}

// The request is repeated on every new socket, so it has to name the token that the server last gave.
void Push::enrolWith(const std::string& kept) {
    enrolment_ = connection_.stand({{"op", "pushToken"}, {"token", kept}}, [this, kept](const Result<Value>& answer) {
        if (!answer) return;
        token_ = tree::asText(tree::child(*answer, "token")).value_or(kept);
        if (token_ != kept) {
            file_.save(token_);
            enrolWith(token_);
        }
        tokenChanged_.emit();
    });
}

}  // namespace qorva::cloud
