// Signing in and out. The account outlives the run, and every database instance is told of it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/cloud/account.h"
#include "platform/cloud/result.h"
#include "platform/cloud/secret_file.h"
#include "platform/cloud/snapshot.h"
#include "platform/engine/scope.h"
#include "platform/engine/signal.h"
#include "platform/engine/subscription.h"

namespace qorva::cloud {

class Backend;
class Connection;

class Auth {
public:
    enum class Change { Renewed, Arrived, Left };
    // Passes a new token (empty for none) on to the connections.
    using Announce = std::function<void(const std::string& token, Change change)>;

    Auth(Connection& connection, Backend& backend, SecretFile file, Announce announce);

    // Known from the start of the run, also while the server is unreachable.
    const std::optional<Account>& currentAccount() const { return account_; }

    // Reports each later sign-in, link and sign-out. A token that the server refuses is a sign-out.
    Subscription onAccountChanged(std::function<void(const std::optional<Account>&)> report);

    // A device that is signed in as a guest keeps that account.
    void signInAsGuest(Scope& scope, Callback<Account> done);

    bool isConfigured(Provider provider) const;
    // Takes the user to the provider in the system browser. Fails with ApiNotAvailable when it is not configured, and
    // with Cancelled on a refused consent, after a long silence, or when a newer request replaces it.
    void requestCredential(Scope& scope, Provider provider, Callback<Credential> done);
    // Ends the wait for the browser now, with Cancelled.
    void cancelCredentialRequest();

    // Signs in to the account that owns the credential, making one the first time.
    void signIn(Scope& scope, const Credential& credential, Callback<Account> done);
    // Adds the credential to the current account, whose id stays. Fails with CredentialAlreadyInUse (sign in with it
    // instead), EmailAlreadyInUse or AccountExistsWithDifferentCredentials.
    void link(Scope& scope, const Credential& credential, Callback<Account> done);

    void signOut();

private:
    void ask(boost::json::object request, Callback<Account> done);
    // Takes over the token and account of a server's answer; null signs out.
    void adopt(const Value& answer);
    void endCredentialRequest(const Result<Credential>& result);

    Connection& connection_;
    Backend& backend_;
    SecretFile file_;
    Announce announce_;
    std::optional<Account> account_;
    Signal<const std::optional<Account>&> changed_;
    Callback<Credential> credentialDone_;
    Scope browser_;
    Scope scope_;
};

}  // namespace qorva::cloud
