// Links into the app: making short ones to share, and receiving the ones that the user opens.
#pragma once

#include <QUrl>
#include <functional>
#include <string>

#include "platform/cloud/result.h"
#include "platform/device/host.h"
#include "platform/engine/scope.h"
#include "platform/engine/signal.h"
#include "platform/engine/subscription.h"

namespace qorva::cloud {

struct LinkParts {
    std::string deepLink;      // where the link leads, such as "https://qorvagame.example/k3x9"
    std::string domainPrefix;  // what the shared link starts with
};

enum class PathLength { Short, Unguessable };

class Connection;

class Links {
public:
    Links(Connection& connection, LinkInbox& opened, std::string webDomain, std::string domainPrefix);

    // The deployment's values for LinkParts.
    const std::string& webDomain() const { return webDomain_; }
    const std::string& domainPrefix() const { return domainPrefix_; }

    void shorten(Scope& scope, const LinkParts& parts, Callback<std::string> done,
                 PathLength length = PathLength::Short);
    // A link that carries its target in itself, so that making it needs no server.
    static std::string longLink(const LinkParts& parts);

    // Reports the deep link of each link that the user opens, be that a short one, a long one or a deep link itself.
    // One that was opened before anybody listened waits for the first who does.
    Subscription onReceived(std::function<void(const QUrl& deepLink)> report);

private:
    void open(const std::string& link);
    void receive(const QUrl& deepLink);

    Connection& connection_;
    LinkInbox& opened_;
    std::string webDomain_;
    std::string domainPrefix_;
    Signal<const QUrl&> received_;
    Subscription opening_;
};

}  // namespace qorva::cloud
