#pragma once

#include "platform/device.h"

namespace qorva {

// Where there is no share sheet, sharing fills the clipboard; this says so for a moment, above any scene.
class ShareNotice {
public:
    explicit ShareNotice(Device& device);

private:
    void show(const Share& share);

    Stage& stage_;
    SceneObject* notice_ = nullptr;
    Scope scope_;
};

}  // namespace qorva
