/*
 * Signs in as a guest or with a provider's credential, or links the credential to the current
 * account, and reports by signals. A provider's path first obtains the credential, then goes to
 * loginCloud() or linkCloud(); these and the guest's path meet in finish(). Failures leave as the
 * text to show the player, already chosen here.
 */
#include "lobby/account/sign_in.h"

#include "lobby/shell/alert.h"
#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"

namespace qorva::lobby {
namespace {

using cloud::ErrorCode;

const Log kLog("qorva.account");

std::string googleAlert(ErrorCode code) {
    switch (code) {
        case ErrorCode::Cancelled: return CONNECTION_CANCELED;
        // Three codes share one text, as in each of them the e-mail address or the credential
        // belongs to an account already.
        case ErrorCode::EmailAlreadyInUse:
        case ErrorCode::AccountExistsWithDifferentCredentials:
        case ErrorCode::CredentialAlreadyInUse: return ACCOUNT_LINKEDBEFORE;
        case ErrorCode::ApiNotAvailable: return "AuthError.ApiNotAvailable";
        case ErrorCode::AppNotAuthorized: return "AuthError.AppNotAuthorized";
        case ErrorCode::AppVerificationFailed: return "AuthError.AppVerificationFailed";
        case ErrorCode::AppNotVerified: return "AuthError.AppNotVerified";
        case ErrorCode::CustomTokenMismatch: return "AuthError.CustomTokenMismatch";
        default: return CONNECTION_ERROR;
    }
}

}  // namespace

// The text also steers the caller: LoginFlow::fail() offers offline play when it equals
// CONNECTION_ERROR. Facebook's own message is passed through, while Google's codes are translated.
std::string providerAlert(cloud::Provider provider, const cloud::Error& error) {
    switch (provider) {
        case cloud::Provider::Facebook:
            return error.code == ErrorCode::ApiNotAvailable ? FACEBOOK_ERROR_INIT : error.message;
        case cloud::Provider::Google: return googleAlert(error.code);
        case cloud::Provider::Apple: break;
    }
    return CONNECTION_ERROR;
}

SignIn::SignIn(Device& device) : auth_(device.cloud().auth()), scope_(device.clock()) {
    scope_.keep(auth_.onAccountChanged([this](const std::optional<cloud::Account>&) {
        // Asks for the current account instead of using the argument, so a change from one account
        // to another is not reported as signing out.
        if (!auth_.currentAccount()) signedOut.emit();
    }));
}

void SignIn::asGuest() {
    auth_.signInAsGuest(scope_, [this](const auto& result) { finish(result); });
}

void SignIn::with(cloud::Provider provider, bool linkWithCurrentAnonUser) {
    // The provider and the flag are captured by value, since the answer can come after with() has
    // returned.
    auth_.requestCredential(scope_, provider, [=, this](const cloud::Result<cloud::Credential>& credential) {
        if (!credential) {
            kLog.info("no credential: ", credential.error().message);
            return failed.emit(providerAlert(provider, credential.error()));
        }
        // Emitted before the server is asked, so that the progress dialog is up while the account
        // is looked up or linked.
        credentialObtained.emit();
        linkWithCurrentAnonUser ? linkCloud(*credential) : loginCloud(*credential);
    });
}

void SignIn::loginCloud(const cloud::Credential& credential) {
    auth_.signIn(scope_, credential, [this](const auto& result) { finish(result); });
}

void SignIn::linkCloud(const cloud::Credential& credential) {
    auth_.link(scope_, credential, [this, credential](const cloud::Result<cloud::Account>& result) {
        // The address belongs to an account reached by other means, so this credential cannot
        // simply sign in to it.
        if (result.failedWith(ErrorCode::EmailAlreadyInUse) ||
            result.failedWith(ErrorCode::AccountExistsWithDifferentCredentials)) {
            return failed.emit(ACCOUNT_LINKEDBEFORE);
        }
        // The credential itself has an account, so it is used to sign in there. That account's id
        // differs from the guest's, which makes LoginFlow::onSignedIn() drop the guest's data.
        result.failedWith(ErrorCode::CredentialAlreadyInUse) ? loginCloud(credential) : finish(result);
    });
}

void SignIn::finish(const cloud::Result<cloud::Account>& result) {
    if (result) return signedIn.emit(*result);
    kLog.info("sign-in failed: ", result.error().message);
    // Cancelling gets its own text, which also keeps it from being taken for a lost connection.
    failed.emit(result.failedWith(ErrorCode::Cancelled) ? CONNECTION_CANCELED : CONNECTION_ERROR);
}

}  // namespace qorva::lobby
