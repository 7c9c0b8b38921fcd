/*
 * Judges the connection by counting probes sent since the last answer.
 */
#include "hub/sign_in/online_probe.h"

#include "records/random_id_generator.h"

namespace qorva::hub {
namespace {

constexpr int kUnansweredProbes = 4;

}  // namespace

OnlineProbe::OnlineProbe(Device& device) : device_(device), scope_(device.clock()) {}

void OnlineProbe::start() {
    if (scope_.isInvoking("syncOnlineStatus")) return;
    syncOnlineStatus();
    scope_.invokeRepeating("syncOnlineStatus", 0.01, 0.5, [this] { syncOnlineStatus(); });
}

void OnlineProbe::syncOnlineStatus() {
    device_.cloud().database().reference("OnlineMenu/" + getRandomId()).remove(scope_, [this](const auto& written) {
        if (written) connectedcounter_ = refconnectedcounter_;
    });
    // An answer sets connectedcounter_ to the number of probes sent so far. If that was 10, the
    // judgements at 10 to 13 still say online, and the one at 14 finds a gap of 4 and says
    // offline.
    isOnline_ = refconnectedcounter_ - connectedcounter_ < kUnansweredProbes;
    ++refconnectedcounter_;
    judged.emit(isOnline_);
}

std::string OnlineProbe::getRandomId() {
    return RandomIdGenerator::GetBase36(device_.random(), device_.random().between(8, 9));
}

}  // namespace qorva::hub
