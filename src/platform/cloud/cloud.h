// A device's client of the server: database instances, accounts, push messages and short links.
// Making one touches no network; each connection comes up at its first use.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/database.h"
#include "platform/cloud/links.h"
#include "platform/cloud/pump.h"
#include "platform/cloud/push.h"
#include "platform/device/host.h"
#include "platform/device/settings.h"

namespace qorva::cloud {

class Cloud {
public:
    // The sign-in is kept below `dataFolder`.
    Cloud(Clock& clock, Backend& backend, const Settings& settings, const std::filesystem::path& dataFolder,
          LinkInbox& openedLinks);

    // The default instance.
    Database& database() { return default_; }
    // The instance at "https://HOST/db/NAME" or "https://NAME.DOMAIN/". A bare NAME is one of the default server's.
    Database& database(std::string_view address);
    // The same instance over a connection of its own, which acts as the operator. No flow of the app has such a token.
    Database& operatorDatabase(std::string_view address, const std::string& operatorToken);

    Auth& auth() { return auth_; }
    Push& push() { return push_; }
    Links& links() { return links_; }

private:
    void passOn(const std::string& token, Auth::Change change);

    Backend& backend_;
    std::string server_;
    Pump pump_;
    std::string token_;
    std::map<std::string, Database> databases_;
    std::map<std::string, Database> operatorDatabases_;
    Database& default_;
    Auth auth_;
    Push push_;
    Links links_;
};

}  // namespace qorva::cloud
