#pragma once

#include <functional>

#include "platform/cloud/reference.h"
#include "platform/device.h"
#include "records/records.h"

namespace qorva {

// Follows the operators' maintenance switch. Until it has been told of it, it refuses nothing.
class MaintanceChecker {
public:
    using ShowNotice = std::function<void(const Notification&)>;

    MaintanceChecker(Device& device, ShowNotice handleNotification)
        : device_(device), handleNotification_(std::move(handleNotification)) {}

    ~MaintanceChecker() { unsubcribeMaintanceCheckerChanges(); }

    void registerMaintanceCheckerChanges();
    void unsubcribeMaintanceCheckerChanges();
    // Shows the notice again every time that the answer is yes.
    bool isGameInMaintanceMode();

    static Notification notice();

private:
    void HandleMaintanceCheckerValueChanged(const cloud::Result<cloud::Snapshot>& e2);

    Device& device_;
    ShowNotice handleNotification_;
    bool isInMainatnceMode_ = false;
    Subscription refMaintanceCheckerChanges_;
};

}  // namespace qorva
