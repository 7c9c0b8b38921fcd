/*
 * Holds a subscription to one boolean in the cloud database and keeps the last one received. A
 * boolean that arrives is stored and then run through the same question that callers ask, so the
 * notice appears on a change as well as on a question.
 */
#include "services/maintance_checker.h"

#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"

namespace qorva {
namespace {

const Log kLog("qorva.gates");

}  // namespace

void MaintanceChecker::registerMaintanceCheckerChanges() {
    if (refMaintanceCheckerChanges_) return;
    kLog.info("registerMaintanceCheckerChanges ");
    const auto node = device_.cloud().database().reference("Maintance/active");
    refMaintanceCheckerChanges_ = node.onValue([this](const auto& e2) { HandleMaintanceCheckerValueChanged(e2); });
}

void MaintanceChecker::unsubcribeMaintanceCheckerChanges() {
    if (!refMaintanceCheckerChanges_) return;
    kLog.info("unsubcribe refMaintanceCheckerChanges");
    refMaintanceCheckerChanges_.reset();
}

void MaintanceChecker::HandleMaintanceCheckerValueChanged(const cloud::Result<cloud::Snapshot>& e2) {
    if (!e2) return kLog.error(e2.error().message);
    // A node that does not exist, like an error or a value of another type, leaves the last known
    // answer in force.
    if (!e2->exists()) return;
    if (!e2->value().is_bool()) return kLog.error("Maintance/active is not a boolean");
    isInMainatnceMode_ = e2->value().get_bool();
    // Called for its side effect, the notice; the answer itself is dropped.
    isGameInMaintanceMode();
}

bool MaintanceChecker::isGameInMaintanceMode() {
    kLog.info("IsInMaintanceMode ", isInMainatnceMode_ ? "True" : "False");
    if (isInMainatnceMode_) handleNotification_(notice());
    return isInMainatnceMode_;
}

Notification MaintanceChecker::notice() {
    Notification notice("برجاء الانتظار, جارى أضافة بعض المميزات الجديدة", "type -");
    notice.from = "from -";
    notice.title = "وضع الصيانة";
    notice.btn_text = "أخفاء";
    return notice;
}

}  // namespace qorva
