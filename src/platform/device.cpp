#include "platform/device.h"

namespace qorva {

Device::Device(Setup setup)
    : host_(setup.host),
      settings_(std::move(setup.settings)),
      folders_(std::move(setup.folders)),
      clock_(setup.unixMillis),
      random_(setup.seed),
      preferences_(folders_.data / "preferences.json"),
      pictures_(host_, folders_.cache / "pictures"),
      cloud_(clock_, setup.cloudBackend, settings_, folders_.data, host_.links),
      stage_(clock_, setup.runtime),
      scope_(clock_) {
    scope_.everyFrame([this] { preferences_.save(); }, Phase::LateUpdate);
}

Device::~Device() {
    // The scene may use what is shared, and a later shared object an earlier one.
    stage_.close();
    while (!shared_.empty()) shared_.pop_back();
}

}  // namespace qorva
