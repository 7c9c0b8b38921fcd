// Signing in and out. The account outlives the run, and every database instance is told of it.
#pragma once

#include <functional>
#include <optional>

#include "platform/cloud/account.h"
#include "platform/cloud/result.h"
#include "platform/engine/scope.h"
#include "platform/engine/subscription.h"

namespace qorva::cloud {

class Auth {
public:
    // Known from the start of the run, also while the server is unreachable.
    const std::optional<Account>& currentAccount() const;

    // Reports each later sign-in, link and sign-out. A token that the server refuses is a sign-out.
    [[nodiscard]] Subscription onAccountChanged(std::function<void(const std::optional<Account>&)> report);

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
};

}  // namespace qorva::cloud
