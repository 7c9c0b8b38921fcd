// Sign-in tokens: JWTs signed with HMAC-SHA256 under the secret that all of a deployment's processes share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/access/identity.h"

namespace qorva::server {

// Times are Unix milliseconds.
class Tokens {
public:
    explicit Tokens(std::string secret) : secret_(std::move(secret)) {}

    // A user's token lasts a year, a privileged one five minutes: whoever needs one holds the secret.
    std::string issue(const Identity& identity, std::int64_t now) const;
    std::optional<Identity> verify(std::string_view token, std::int64_t now) const;

private:
    std::string signature(std::string_view content) const;

    std::string secret_;
};

}  // namespace qorva::server
