// An OpenID Connect identity token: a JWT signed with RS256, as all three providers issue them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/providers/provider.h"
#include "tree/value.h"

namespace qorva::server {

// Public keys in PEM, by key id.
using SigningKeys = std::map<std::string, std::string>;

// The RSA keys of a JSON Web Key Set; none when the text is not one.
SigningKeys parseKeySet(std::string_view text);

class IdentityToken {
public:
    // Nothing for a text that is no such token. Nothing in it is believed yet.
    static std::optional<IdentityToken> parse(std::string_view text);

    const std::string& keyId() const { return keyId_; }
    bool isSignedWith(const std::string& key) const;
    // Why its claims are not good for us at `now`; empty when they are. A token that carries a nonce is good only
    // with the `nonce` that this is the SHA-256 of.
    std::string_view objection(const Provider& provider, std::string_view nonce, std::int64_t now) const;
    ProviderIdentity identity(const Provider& provider) const;

private:
    std::string claim(std::string_view name) const;
    bool isFor(const Provider& provider) const;

    std::string signedPart_;
    std::string signature_;
    std::string keyId_;
    tree::Value claims_;
};

}  // namespace qorva::server
