// Who a connection acts as.
#pragma once

#include <string>

namespace qorva::server {

struct Identity {
    std::string uid;          // Empty for nobody.
    bool privileged = false;  // The server component or the operator, who may do everything.

    bool isSignedIn() const { return privileged || !uid.empty(); }
    friend bool operator==(const Identity&, const Identity&) = default;
};

}  // namespace qorva::server
