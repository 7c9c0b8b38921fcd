// A signed-in connection with a copy of one node, and numbered writes. Like an app, it stays the same client for the
// server from one connection to the next.
#pragma once

#include <optional>
#include <string>

#include "load/client.h"

namespace qorva::load {

class Subscriber {
public:
    Subscriber(boost::asio::io_context& io, std::string token);

    void follow(const server::InstanceAddress& address, const tree::Path& path);
    void hangUp() { client_.reset(); }

    bool hasEnded() const { return !client_ || client_->hasEnded(); }
    // The copy is the server's, and no write is under way.
    bool isReady() const { return !hasEnded() && client_->isAnswered(); }
    const tree::Value& node() const { return node_; }

    // A write whose connection ends is not sent again.
    void write(tree::Object request, std::function<void()> onAcknowledged = {});

private:
    boost::asio::io_context& io_;
    std::string token_;
    std::string name_;
    std::optional<Client> client_;
    tree::Value node_;
    std::int64_t writes_ = 0;
};

}  // namespace qorva::load
