// The ops "pushToken" and "push": the operator's messages to the apps that are connected right now.
#pragma once

#include <map>
#include <string>

#include "server/core/core.h"

namespace qorva::server {

class PushMessages {
public:
    explicit PushMessages(Core& core);

private:
    void enrol(const Call& call, const tree::Value& request);
    void send(const Call& call, const tree::Value& request);

    Core& core_;
    std::map<SessionId, std::string> tokens_;
};

}  // namespace qorva::server
