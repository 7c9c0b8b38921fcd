// The ops "signIn" and "link": accounts that belong to a person at Facebook, Google or Apple.
// An identity, and an e-mail address, belongs to one account at most; an account has one identity at each provider.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/core/core.h"
#include "server/providers/identity_verifier.h"

namespace qorva::server {

class ProviderSignIn {
public:
    ProviderSignIn(Core& core, const std::vector<Provider>& providers, FetchPage fetch);

private:
    // Goes on with the request's identity, once that is beyond doubt and if the caller is still there.
    void verified(const Call& call, const tree::Value& request, std::function<void(const ProviderIdentity&)> goOn);
    void signIn(const Call& call, const ProviderIdentity& identity);
    void link(const Call& call, const std::string& uid, const ProviderIdentity& identity);

    std::string ownerOf(const tree::Path& claim) const;
    void requireOwnEmail(const std::string& uid, const ProviderIdentity& identity) const;
    void attach(const std::string& uid, const ProviderIdentity& identity);

    Core& core_;
    IdentityVerifier verifier_;
};

}  // namespace qorva::server
