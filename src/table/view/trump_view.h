#pragma once

#include <array>

#include "platform/device.h"
#include "table/table_state.h"

namespace qorva::table {

// The four suits from which the local player names trump.
class TrumpView {
public:
    TrumpView(Device& device, SceneObject& scene);

    // Only the suits that may be named can be pressed.
    void showtarneebview(const rules::TrumpChoice& choice);
    void hidetarneebview() { tarneebview_.setActive(false); }

    Signal<Suit> tapped;

private:
    SceneObject& icon(Suit suit) const;

    SceneObject& tarneebview_;
    Scope scope_;
};

}  // namespace qorva::table
