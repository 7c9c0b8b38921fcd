#pragma once

#include <memory>
#include <string>

#include "platform/cloud/backend.h"

namespace qorva::sim {

class Server {
public:
    std::unique_ptr<cloud::Socket> accept(const std::string&, const cloud::Socket::Events& events) {
        events.closed();
        return nullptr;
    }
    void step() {}
};

}  // namespace qorva::sim
