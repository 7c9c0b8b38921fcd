// Sign-in tokens: JWTs signed with HMAC-SHA256 under the secret that all of a deployment's processes share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/access/identity.h"

namespace qorva::server {

// What a well-signed token says.
struct TokenClaims {
    Identity identity;
    // How often the user had signed out when it was made; a token made before the latest sign-out holds no more.
    std::int64_t signOuts = 0;
};

// Times are Unix milliseconds.
class Tokens {
public:
    explicit Tokens(std::string secret) : secret_(std::move(secret)) {}

    // A user's token lasts a year, a privileged one five minutes: whoever needs one holds the secret.
    std::string issue(const Identity& identity, std::int64_t now, std::int64_t signOuts = 0) const;
    std::optional<TokenClaims> verify(std::string_view token, std::int64_t now) const;

private:
    std::string signature(std::string_view content) const;

    std::string secret_;
};

}  // namespace qorva::server
