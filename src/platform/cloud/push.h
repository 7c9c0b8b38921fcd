// Messages that the operator sends to running apps, and the token that names this device to the sender.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cloud/result.h"
#include "platform/cloud/secret_file.h"
#include "platform/engine/scope.h"
#include "platform/engine/signal.h"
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

class Auth;
class Connection;

class Push {
public:
    Push(Connection& connection, Auth& auth, SecretFile file);

    // Reports the device's token once a user is signed in, and any that replaces it. Never log it.
    Subscription onToken(std::function<void(const std::string& token)> report);
    Subscription onMessage(std::function<void(const PushMessage&)> report);

    // The app shows messages in its own window, for which no desktop asks the user: this always succeeds.
    void requestPermission(Scope& scope, StatusCallback done);

    // While false, the device asks for no token, and so gets no messages.
    bool tokenRegistrationOnInit = true;

private:
    void enrol();
    void enrolWith(const std::string& kept);

    Connection& connection_;
    Auth& auth_;
    SecretFile file_;
    bool wanted_ = false;
    std::string token_;
    Signal<> tokenChanged_;
    Signal<const PushMessage&> received_;
    Subscription enrolment_;
    Scope scope_;
};

}  // namespace qorva::cloud
