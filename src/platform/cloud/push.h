// Messages that the operator sends to running apps, and the token that names this device to the sender.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cloud/result.h"
#include "platform/engine/scope.h"
#include "platform/engine/subscription.h"

namespace qorva::cloud {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Notification> notification;
    std::vector<std::pair<std::string, std::string>> data;
};

class Push {
public:
    // Reports the device's token as soon as there is one, and any that replaces it. Never log it.
    [[nodiscard]] Subscription onToken(std::function<void(const std::string& token)> report);
    [[nodiscard]] Subscription onMessage(std::function<void(const PushMessage&)> report);

    // The app shows messages in its own window, for which no desktop asks the user: this always succeeds.
    void requestPermission(Scope& scope, StatusCallback done);
};

}  // namespace qorva::cloud
