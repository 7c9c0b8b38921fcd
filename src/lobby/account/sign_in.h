#pragma once

#include <string>

#include "platform/cloud/auth.h"
#include "platform/device.h"

namespace qorva::lobby {

// Takes a player from a sign-in button to a signed-in account, or to the text of an alert. It shows nothing itself.
// Every attempt ends in exactly one `signedIn` or `failed`.
class SignIn {
public:
    explicit SignIn(Device& device);

    void asGuest();
    // With `linkWithCurrentAnonUser` the credential is added to the present account. If another account owns it
    // already, the device signs in to that one instead.
    void with(cloud::Provider provider, bool linkWithCurrentAnonUser = false);
    // Gives up the wait for the browser, which fails the attempt.
    void cancel() { auth_.cancelCredentialRequest(); }

    // The player is back from the browser, and the server is being asked.
    Signal<> credentialObtained;
    Signal<cloud::Account> signedIn;
    Signal<std::string> failed;
    // The device is no longer signed in, as when the server has refused its token.
    Signal<> signedOut;

private:
    void loginCloud(const cloud::Credential& credential);
    void linkCloud(const cloud::Credential& credential);
    void finish(const cloud::Result<cloud::Account>& result);

    cloud::Auth& auth_;
    Scope scope_;
};

// The alert for a provider that gave no credential.
std::string providerAlert(cloud::Provider provider, const cloud::Error& error);

}  // namespace qorva::lobby
