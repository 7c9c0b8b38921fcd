// Who is signed in, and what a sign-in provider says about a person.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qorva::cloud {

enum class Provider { Facebook, Google, Apple };
inline constexpr std::array kProviders{Provider::Facebook, Provider::Google, Provider::Apple};

// "facebook", "google" or "apple", as in the settings and on the wire.
std::string_view providerName(Provider provider);

// A provider's proof of who the user is. It is a secret: never log it.
struct Credential {
    Provider provider;
    std::string idToken;
    std::string nonce;  // the token carries its hash, so a token alone is worth nothing
};

// An account's entry at one provider. What the provider does not tell is empty.
struct Identity {
    Provider provider;
    std::string userId;
    std::string displayName;
    std::string photoUrl;

    bool operator==(const Identity&) const = default;
};

struct Account {
    std::string id;
    std::string email;
    std::vector<Identity> identities;  // in the order they were linked

    bool isGuest() const { return identities.empty(); }
    bool operator==(const Account&) const = default;
};

}  // namespace qorva::cloud
