/*
 * Maps the wire protocol's errors to the app's error codes, and makes the two errors that arise on
 * the client itself.
 */
#include "platform/cloud/errors.h"

#include <string>

namespace qorva::cloud {
namespace {

// Several wire errors share one code, so callers cannot tell BadRequest from TooBig, or a refused
// token from a missing permission, except by the message. A wire error without a case here becomes
// OperationFailed.
ErrorCode codeOf(tree::wire::Error error) {
    using enum tree::wire::Error;
    switch (error) {
        case BadRequest:
        case TooBig: return ErrorCode::InvalidRequest;
        case PermissionDenied:
        case InvalidToken: return ErrorCode::PermissionDenied;
        case Overtaken: return ErrorCode::WriteCanceled;
        case RateLimited: return ErrorCode::RateLimited;
        case InvalidCredential: return ErrorCode::InvalidCredential;
        case ProviderNotConfigured: return ErrorCode::ApiNotAvailable;
        case ProviderAlreadyLinked: return ErrorCode::AccountExistsWithDifferentCredentials;
        case EmailInUse: return ErrorCode::EmailAlreadyInUse;
        case CredentialInUse: return ErrorCode::CredentialAlreadyInUse;
        default: return ErrorCode::OperationFailed;
    }
}

}  // namespace

// Without a text "message" in the answer, the wire name of the error serves as the message.
Error errorOf(tree::wire::Error error, const tree::Value& answer) {
    const auto message = tree::asText(tree::child(answer, "message"));
    return {codeOf(error), message.value_or(std::string(tree::wire::nameOf(error)))};
}

Error timeoutError(bool sent) {
    if (sent) return {ErrorCode::NetworkError, "the server did not answer"};
    return {ErrorCode::Disconnected, "no connection to the server"};
}

Error accountChangedError() {
    return {ErrorCode::WriteCanceled, "the account changed"};
}

}  // namespace qorva::cloud
