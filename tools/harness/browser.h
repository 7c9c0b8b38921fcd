// The sign-in providers of a simulated world, and a phone's browser that visits them. They issue real identity
// tokens, signed with a key made for this process, so the server checks them as it would any.
#pragma once

#include <boost/json/object.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/cloud/account.h"
#include "platform/cloud/result.h"
#include "platform/engine/scope.h"
#include "server/providers/provider.h"

namespace qorva::sim {

// What a server has to be told to trust them, and the page at each one's `keysUrl`.
std::vector<server::Provider> simulatedProviders();
std::string publishedKeys();

std::string signIdentityToken(const boost::json::object& claims);

class Browser {
public:
    struct Person {
        std::string id = "1001";
        std::string name = "Player 1001";
        std::string email;
    };
    enum class Conduct { Consents, Refuses, ClosesTheWindow };

    explicit Browser(Clock& clock) : scope_(clock) {}

    bool offers(cloud::Provider provider) const { return !notSetUp.contains(provider); }
    // Takes the person half a second.
    Subscription visit(cloud::Provider provider, cloud::Callback<cloud::Credential> done);
    // What a visit with consent yields, and the claims in it.
    cloud::Credential credential(cloud::Provider provider) const;
    boost::json::object claims(cloud::Provider provider) const;

    // Who is signed in to the providers in this browser, and what they do when asked.
    Person person;
    Conduct conduct = Conduct::Consents;
    std::set<cloud::Provider> notSetUp;

private:
    Scope scope_;
};

}  // namespace qorva::sim
