#pragma once

#include <functional>

#include "platform/cloud/reference.h"
#include "platform/device.h"

namespace qorva {

// Follows the lowest app version that the operators let play online. Until it has been told one it refuses nothing.
class UpdateChecker {
public:
    UpdateChecker(Device& device, std::function<void()> showAppNeedsUpdateView)
        : device_(device), showAppNeedsUpdateView_(std::move(showAppNeedsUpdateView)) {}

    ~UpdateChecker() { unsubcribeUpdateCheckerChanges(); }

    void registerUpdateCheckerChanges();
    void unsubcribeUpdateCheckerChanges();
    // Shows the update view when the answer is yes.
    bool gameNeedsUpdate();
    // Opens the app's store page, or its download page on a system that has no store.
    void updateNow();

private:
    void HandleUpdateCheckerValueChanged(const cloud::Result<cloud::Snapshot>& e2);

    Device& device_;
    std::function<void()> showAppNeedsUpdateView_;
    float serverVersion_ = -1;
    Subscription refUpdateCheckerChanges_;
};

}  // namespace qorva
