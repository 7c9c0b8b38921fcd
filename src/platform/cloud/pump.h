// Holds what has come in from outside until the start of the device's next frame, so that game code is only ever
// called from the frame loop.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/scope.h"

namespace qorva::cloud {

class Pump {
public:
    explicit Pump(Clock& clock) : scope_(clock, TimeBase::Real) {
        scope_.everyFrame([this] { deliver(); }, Phase::Pump);
    }

    void post(std::function<void()> call) { waiting_.push_back(std::move(call)); }
    Clock& clock() const { return scope_.clock(); }
    double now() const { return clock().time(TimeBase::Real); }

private:
    void deliver() {
        for (const auto& call : std::exchange(waiting_, {})) call();
    }

    std::vector<std::function<void()>> waiting_;
    Scope scope_;
};

}  // namespace qorva::cloud
