// A device's client of the server: database instances, accounts, push messages and short links.
#pragma once

#include <string_view>

#include "platform/cloud/auth.h"
#include "platform/cloud/database.h"
#include "platform/cloud/links.h"
#include "platform/cloud/push.h"

namespace qorva::cloud {

class Cloud {
public:
    // The default instance.
    Database& database();
    // A named instance, by its name or its address "https://NAME.domain/".
    Database& database(std::string_view address);

    Auth& auth();
    Push& push();
    Links& links();
};

}  // namespace qorva::cloud
