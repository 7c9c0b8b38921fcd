#pragma once

#include "platform/device.h"

namespace qorva::hub {

// Asks twice a second whether the server answers, with a write that changes nothing. Four unanswered probes in a
// row count as offline, and so does the time before it starts.
class OnlineProbe {
public:
    explicit OnlineProbe(Device& device);

    // Probes at once, and then for as long as the probe lives.
    void start();
    bool isOnline() const { return isOnline_; }

    // After every probe that is sent, with isOnline().
    Signal<bool> judged;

private:
    void syncOnlineStatus();
    std::string getRandomId();

    Device& device_;
    bool isOnline_ = false;
    int connectedcounter_ = 0;
    int refconnectedcounter_ = 0;
    Scope scope_;
};

}  // namespace qorva::hub
