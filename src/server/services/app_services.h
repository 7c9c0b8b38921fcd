// What the default instance offers an app beside its tree. It must end before the core, and the core takes no
// message and closes no connection after that.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/services/provider_sign_in.h"
#include "server/services/push_messages.h"
#include "server/services/short_links.h"

namespace qorva::server {

class AppServices {
public:
    AppServices(Core& core, const std::vector<Provider>& providers, FetchPage fetch,
                std::string linkDomain = std::string(kDefaultLinkDomain))
        : signIn_(core, providers, std::move(fetch)), push_(core), links_(core, std::move(linkDomain)) {}
    AppServices(const AppServices&) = delete;

private:
    ProviderSignIn signIn_;
    PushMessages push_;
    ShortLinks links_;
};

}  // namespace qorva::server
