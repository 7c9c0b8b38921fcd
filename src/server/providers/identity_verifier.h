// Decides whether a provider's token is to be believed, with the keys that the provider publishes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/providers/identity_token.h"
#include "server/refusal.h"

namespace qorva::server {

// Gets a web page and calls back with it, or with nothing, on the caller's thread and while the caller lives.
using FetchPage = std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;

class IdentityVerifier {
public:
    using Verdict = std::variant<ProviderIdentity, Refusal>;
    using Done = std::function<void(Verdict)>;

    IdentityVerifier(const std::vector<Provider>& providers, FetchPage fetch);

    // Calls back at once, unless the provider's keys have to be fetched first.
    void verify(const std::string& provider, std::string_view credential, std::string nonce, std::int64_t now,
                Done done);

private:
    struct Source {
        Provider provider;
        SigningKeys keys;
        std::optional<std::int64_t> fetchedAt;
        std::optional<std::int64_t> triedAt;
        std::vector<std::function<void()>> waiting;

        bool isFresh(std::int64_t now) const;
    };

    static Verdict judge(const Source& source, const IdentityToken& token, std::string_view nonce, std::int64_t now);
    void refresh(Source& source, std::int64_t now);

    std::map<std::string, Source> sources_;
    FetchPage fetch_;
};

}  // namespace qorva::server
