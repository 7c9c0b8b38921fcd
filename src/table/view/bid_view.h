#pragma once

#include "platform/device.h"
#include "table/table_state.h"

namespace qorva::table {

// The local player's seven bid buttons and the pass button.
class BidView {
public:
    BidView(Device& device, SceneObject& scene);

    // Only the bids that the auction allows can be pressed.
    void showorderview(const rules::Auction& auction);
    void hideorderview() { orderview_.setActive(false); }

    Signal<Call> tapped;

private:
    SceneObject& order(int value) const { return orderview_.child("order" + std::to_string(value)); }

    SceneObject& orderview_;
    Scope scope_;
};

}  // namespace qorva::table
