#pragma once

#include "platform/device.h"

namespace qorva {

// Shows its badge while the server's health page cannot be fetched. It asks once a second whether or not the
// earlier requests have been answered, and the latest answer to arrive wins.
class offlineinfo {
public:
    offlineinfo(Device& device, SceneObject& badge);

private:
    void checkonline();
    void checkInternetConnection(std::function<void(bool)> action);
    void setalpha(double a) { badge_.setOpacity(a); }

    Device& device_;
    SceneObject& badge_;
    Scope scope_;
};

}  // namespace qorva
