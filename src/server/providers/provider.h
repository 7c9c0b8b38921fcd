// An outside party that vouches for who a player is, and what it says about them.
#pragma once

#include <string>
#include <vector>

namespace qorva::server {

// What the server trusts: tokens by this issuer, signed with a key published at `keysUrl`, made out to one of our
// client ids. A provider without client ids is off.
struct Provider {
    std::string name;
    std::string issuer;
    std::string keysUrl;
    std::vector<std::string> clientIds;
};

// Facebook, Google and Apple at their public addresses, all off.
inline std::vector<Provider> knownProviders() {
    return {
        {"facebook", "https://www.facebook.com", "https://www.facebook.com/.well-known/oauth/openid/jwks/"},
        {"google", "https://accounts.google.com", "https://www.googleapis.com/oauth2/v3/certs"},
        {"apple", "https://appleid.apple.com", "https://appleid.apple.com/auth/keys"},
    };
}

struct ProviderIdentity {
    std::string provider;
    std::string uid;
    std::string name;
    std::string picture;
    std::string email;  // in lower case; empty unless the provider stands for it
};

}  // namespace qorva::server
