// Keeps one socket to an instance open, dialling again with back-off whenever it is lost.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/backend.h"
#include "platform/cloud/pump.h"
#include "platform/engine/scope.h"

namespace qorva::cloud {

class Line {
public:
    // The events are called from the pump; `closed` only for a socket that had opened.
    Line(Pump& pump, Backend& backend, std::string url, Socket::Events events);

    void start();
    void stop();
    bool isStarted() const { return started_; }
    bool isOpen() const { return open_ != nullptr; }

    void send(const std::string& message) { open_->socket->send(message); }
    // Gives the open socket up as dead.
    void drop();
    // The server has answered properly, so the next loss is retried at once.
    void resetBackOff() { tries_ = 0; }

private:
    struct Attempt {
        double startedAt;
        std::unique_ptr<Socket> socket;
    };

    void dial();
    void dialLater();
    void onOpened(const std::shared_ptr<Attempt>& attempt);
    void onClosed(const std::shared_ptr<Attempt>& attempt);

    Pump& pump_;
    Backend& backend_;
    std::string url_;
    Socket::Events events_;
    // Attempts overlap and the first to open wins: a slow network gets its time, and one that has just come back is
    // not kept waiting by an attempt made while it was away.
    std::vector<std::shared_ptr<Attempt>> attempts_;
    std::shared_ptr<Attempt> open_;
    int tries_ = 0;
    bool started_ = false;
    Scope scope_;
};

}  // namespace qorva::cloud
