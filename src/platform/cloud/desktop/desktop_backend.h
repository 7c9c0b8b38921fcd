// The cloud client's way to a real server: WebSockets, and the system browser for the sign-in providers.
#pragma once

#include <functional>
#include <string>

#include "platform/cloud/backend.h"
#include "platform/device/settings.h"

namespace qorva::cloud {

// Shows a page to the user; false when there is no browser.
using OpenBrowser = std::function<bool(const std::string& url)>;

class DesktopBackend : public Backend {
public:
    DesktopBackend(Settings settings, OpenBrowser openBrowser);

    std::unique_ptr<Socket> connect(const std::string& url, Socket::Events events) override;
    std::uint64_t randomBits() override;
    bool offers(Provider provider) const override;
    Subscription requestCredential(Provider provider, Callback<Credential> done) override;

private:
    Settings settings_;
    OpenBrowser openBrowser_;
};

}  // namespace qorva::cloud
