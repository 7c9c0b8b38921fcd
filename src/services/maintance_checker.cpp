#include "services/maintance_checker.h"

#include "platform/engine/log.h"

namespace qorva {
namespace {

const Log kLog("qorva.gates");

}  // namespace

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
