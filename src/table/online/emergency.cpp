#include "table/online/emergency.h"

#include "table/online/log.h"

namespace qorva::table {

namespace {

// Long enough for a word that crossed the refused move to arrive, short enough to answer before the watch runs out.
constexpr double kRereadAfterRefusal = 1;

}  // namespace

void Emergency::setEmergencyFunction(double time0, const std::string& type) {
    const bool lastCardOfHand = actionKind(type) == ActionKind::PlayCard && type.ends_with("124");
    scope_.stopAllRoutines();
    scope_.cancelInvoke("reread");
    scope_.start(setEmegerncyRoutine(time0 + (lastCardOfHand ? 4 : 2), type));
}

void Emergency::moveRefused(const std::string& type) {
    setEmergencyFunction(kRereadAfterRefusal, type);
    scope_.invoke("reread", kRereadAfterRefusal, [this] { reader_.reread(); });
}

void Emergency::stopEmergencyRoutines() {
    scope_.stopAllRoutines();
    scope_.cancelInvoke("reread");
    pendingView_.setActive(false);
}

Routine Emergency::setEmegerncyRoutine(double EmergencyTime, std::string type) {
    co_await seconds(EmergencyTime);
    kOnlineLog.error("EMERGENCY FUNCTION Started :action : ", type);
    pendingView_.setActive(true);
    while (true) {
        kOnlineLog.error("EMERGENCY Repeated ");
        reader_.reread();
        co_await seconds(1);
    }
}

}  // namespace qorva::table
