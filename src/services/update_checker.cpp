/*
 * Holds a subscription to the minimum version in the cloud database and compares it with the app's
 * own. A value that arrives is stored and compared at once, and callers can repeat the comparison;
 * either way an outdated app brings up the update view through the owner's callback.
 */
#include "services/update_checker.h"

#include "platform/cloud/cloud.h"
#include "platform/engine/log.h"
#include "records/help_functions.h"

namespace qorva {
namespace {

const Log kLog("qorva.gates");

}  // namespace

void UpdateChecker::registerUpdateCheckerChanges() {
    if (refUpdateCheckerChanges_) return;
    kLog.info("registerUpdateCheckerChanges ");
    const auto node = device_.cloud().database().reference("min-versions/qorva-android");
    refUpdateCheckerChanges_ = node.onValue([this](const auto& e2) { HandleUpdateCheckerValueChanged(e2); });
}

void UpdateChecker::unsubcribeUpdateCheckerChanges() {
    if (!refUpdateCheckerChanges_) return;
    kLog.info("unsubcribe refUpdateCheckerChanges");
    refUpdateCheckerChanges_.reset();
}

void UpdateChecker::HandleUpdateCheckerValueChanged(const cloud::Result<cloud::Snapshot>& e2) {
    if (!e2) return kLog.error(e2.error().message);
    // A missing node keeps the last minimum received, or the initial -1.
    if (!e2->exists()) return;
    serverVersion_ = HelpFunctions::getFloatValue(e2->text());
    gameNeedsUpdate();
}

bool UpdateChecker::gameNeedsUpdate() {
    kLog.info("Application Version : ", HelpFunctions::AppVersion);
    // The minimum itself is still accepted: against 2.5, version 2.25 is too old and 2.5 is not.
    const bool tooOld = HelpFunctions::AppVersion < serverVersion_;
    if (tooOld) showAppNeedsUpdateView_();
    kLog.info("gameNeedsUpdate ", tooOld ? "True" : "False");
    return tooOld;
}

void UpdateChecker::updateNow() {
    const Settings& settings = device_.settings();
    // The download page is tried only when the host reports that the store link did not open.
    if (device_.host().openUrl("market://details?id=" + settings.text("store_id"))) return;
    device_.host().openUrl(settings.text("download_page"));
}

}  // namespace qorva
