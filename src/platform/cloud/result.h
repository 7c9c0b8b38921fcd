// How an asynchronous call to the server ended: with its value, or with an error that says why not.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "platform/engine/scope.h"

namespace qorva::cloud {

// The database's codes are negative, those of sign-in positive.
enum class ErrorCode {
    Aborted = -1,           // the transaction's body said so
    OperationFailed = -2,   // the server could not do it, as when its storage is down
    PermissionDenied = -3,  // refused by the access rules
    Disconnected = -4,      // no connection in time; nothing was sent
    InvalidRequest = -5,    // a bad path, key or value
    RateLimited = -6,
    MaxRetries = -8,          // a transaction lost too many races
    UserCodeException = -11,  // a transaction's body threw
    NetworkError = -24,       // sent, but no answer came in time: a write may have landed
    WriteCanceled = -25,      // the account changed, or a later write got there first

    Cancelled = 1,  // the user refused consent or never came back from the browser
    CustomTokenMismatch = 3,
    InvalidCredential = 4,
    AccountExistsWithDifferentCredentials = 6,
    EmailAlreadyInUse = 8,
    CredentialAlreadyInUse = 10,
    AppNotAuthorized = 21,  // the provider does not know our client id
    ApiNotAvailable = 25,   // the provider is not set up
    AppNotVerified = 42,
    AppVerificationFailed = 43,
};

struct Error {
    ErrorCode code;
    std::string message;  // short English text; never holds a token
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
    Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    bool failedWith(ErrorCode code) const { return !ok() && error().code == code; }

    const T& operator*() const { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

// The result of a call that brings nothing back.
using Status = Result<std::monostate>;
using StatusCallback = std::function<void(const Status&)>;

template <class T>
using Callback = std::function<void(const Result<T>&)>;

// `done`, which may be empty, as a callback that does nothing once the scope has ended.
template <class T>
Callback<T> within(const Scope& scope, Callback<T> done) {
    return scope.guard([done = std::move(done)](const Result<T>& result) {
        if (done) done(result);
    });
}

}  // namespace qorva::cloud
