#include "services/update_checker.h"

#include "platform/engine/log.h"
#include "records/help_functions.h"

namespace qorva {
namespace {

const Log kLog("qorva.gates");

}  // namespace

bool UpdateChecker::gameNeedsUpdate() {
    kLog.info("Application Version : ", HelpFunctions::AppVersion);
    const bool tooOld = HelpFunctions::AppVersion < serverVersion_;
    if (tooOld) showAppNeedsUpdateView_();
    kLog.info("gameNeedsUpdate ", tooOld ? "True" : "False");
    return tooOld;
}

void UpdateChecker::updateNow() {
    device_.host().openUrl("market://details?id=" + device_.settings().text("store_id"));
}

}  // namespace qorva
