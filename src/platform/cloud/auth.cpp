/*
 * Keeps the device's account in step with the server. Answers to guest, sign-in and link requests,
 * and the verdict on a token, go through adopt, which replaces the account, saves the answer,
 * announces the token and reports a change, in that order. The constructor reads the saved answer
 * back, so a run starts with the last account. The browser part stands apart: it only yields a
 * Credential, which the caller then passes to signIn or link.
 */
#include "platform/cloud/auth.h"

#include <utility>

#include "platform/cloud/backend.h"
#include "platform/cloud/connection.h"
#include "tree/json_text.h"

namespace qorva::cloud {
namespace {

// A closed browser sends no word, so silence is all there is to go by.
constexpr double kBrowserSeconds = 120;

std::optional<Account> accountOf(const Snapshot& record) {
    Account account{.id = record.child("uid").text(), .email = record.child("email").text()};
    // Without a uid there is no account, which is how a null answer comes to mean signed out.
    if (account.id.empty()) return std::nullopt;
    for (const Snapshot& entry : record.child("providers").children()) {
        for (const Provider provider : kProviders) {
            if (entry.child("provider").text() != providerName(provider)) continue;
            account.identities.push_back(
                {provider, entry.child("uid").text(), entry.child("name").text(), entry.child("picture").text()});
        }
    }
    return account;
}

tree::Object credentialRequest(std::string_view op, const Credential& credential) {
    return {{"op", op},
            {"provider", providerName(credential.provider)},
            {"credential", credential.idToken},
            {"nonce", credential.nonce}};
}

}  // namespace

Auth::Auth(Connection& connection, Backend& backend, SecretFile file, Announce announce)
    : connection_(connection),
      backend_(backend),
      file_(std::move(file)),
      announce_(std::move(announce)),
      browser_(connection.pump().clock(), TimeBase::Real),
      scope_(connection.pump().clock(), TimeBase::Real) {
    const Snapshot kept("", tree::parse(file_.load()).value_or(nullptr));
    account_ = accountOf(kept.child("account"));
    // This calls out while the constructor still runs, so whatever announce uses must exist before
    // the Auth does.
    if (account_) announce_(kept.child("token").text(), Change::Arrived);
    connection_.tokenJudged.connect(scope_,
                                    [this](const std::optional<Value>& answer) { adopt(answer.value_or(nullptr)); });
}

Subscription Auth::onAccountChanged(std::function<void(const std::optional<Account>&)> report) {
    return changed_.connect(std::move(report));
}

void Auth::signInAsGuest(Scope& scope, Callback<Account> done) {
    if (!account_ || !account_->isGuest()) return ask({{"op", "guest"}}, within(scope, std::move(done)));
    // The round trip shows that the server is there and still knows this guest.
    connection_.request({{"op", "ping"}}, [this, done = within(scope, std::move(done))](const auto& answer) {
        if (!answer) return done(answer.error());
        // The account may have changed while the ping was under way; if a refused token has ended
        // it, a new guest is asked for.
        if (account_) return done(*account_);
        ask({{"op", "guest"}}, done);
    });
}

bool Auth::isConfigured(Provider provider) const {
    return backend_.offers(provider);
}

void Auth::requestCredential(Scope& scope, Provider provider, Callback<Credential> done) {
    // The older request must end first: this drops its timer and subscription and gives its
    // callback Cancelled before the new callback takes the place.
    cancelCredentialRequest();
    credentialDone_ = within(scope, std::move(done));
    if (!isConfigured(provider)) {
        return endCredentialRequest(
            Error{ErrorCode::ApiNotAvailable, std::string(providerName(provider)) + " sign-in is not set up"});
    }
    browser_.invoke("giveUp", kBrowserSeconds, [this] { cancelCredentialRequest(); });
    auto finish = browser_.guard([this](const Result<Credential>& result) { endCredentialRequest(result); });
    browser_.keep(backend_.requestCredential(provider, [this, finish](const Result<Credential>& result) {
        // The backend may answer from inside its call. Ending the request there would reset
        // browser_ before keep had stored the subscription, so the answer waits for the pump.
        connection_.pump().post(std::bind_front(finish, result));
    }));
}

void Auth::cancelCredentialRequest() {
    endCredentialRequest(Error{ErrorCode::Cancelled, "sign-in was cancelled"});
}

void Auth::endCredentialRequest(const Result<Credential>& result) {
    browser_.reset();
    // Taking the callback out makes a second end, such as a cancel after the answer, do nothing.
    if (credentialDone_) connection_.pump().post(std::bind_front(std::exchange(credentialDone_, nullptr), result));
}

void Auth::signIn(Scope& scope, const Credential& credential, Callback<Account> done) {
    ask(credentialRequest("signIn", credential), within(scope, std::move(done)));
}

void Auth::link(Scope& scope, const Credential& credential, Callback<Account> done) {
    ask(credentialRequest("link", credential), within(scope, std::move(done)));
}

void Auth::signOut() {
    adopt(nullptr);
}

void Auth::ask(tree::Object request, Callback<Account> done) {
    connection_.request(std::move(request), [this, done = std::move(done)](const Result<Value>& answer) {
        if (!answer) return done(answer.error());
        adopt(*answer);
        if (!account_) return done(Error{ErrorCode::OperationFailed, "the server named no account"});
        // A copy, since the callback may sign out and so clear account_ while it still reads its
        // argument.
        done(Account(*account_));
    });
}

void Auth::adopt(const Value& answer) {
    const Snapshot fields("", answer);
    const auto before = std::exchange(account_, accountOf(fields.child("account")));
    const std::string token = account_ ? fields.child("token").text() : "";
    file_.save(account_ ? tree::serialise(answer) : "");

    const auto idOf = [](const std::optional<Account>& account) { return account ? account->id : ""; };
    const Change newcomer = before ? Change::Left : Change::Arrived;
    // Going from account A to B counts as Left, so that A's writes are cancelled; a link keeps the
    // id and counts as Renewed.
    announce_(token, idOf(before) == idOf(account_) ? Change::Renewed : newcomer);
    // The whole account is compared, so a link is reported too although the id stays.
    if (before != account_) connection_.pump().post([this, account = account_] { changed_.emit(account); });
}

}  // namespace qorva::cloud
