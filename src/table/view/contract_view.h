#pragma once

#include <optional>

#include "table/view/seat_objects.h"

namespace qorva::table {

// What the hand is played for: the panel with bid and trump, the marker at the bidder's seat, and before the first
// trump the dealer's star.
class ContractView {
public:
    explicit ContractView(SceneObject& scene);

    void setStartOnPlayerOrdered(std::optional<Seat> dealer) { stars_.showOnly(dealer); }
    // For a hand that is dealt again: a star that still shows goes to the new dealer.
    void moveStar(Seat dealer);

    // The panel stays up from now on, and the star is gone for good.
    void show(rules::Contract contract, Suit trump);
    void hideBidderMarker() { selectedTarneebView_.setActive(false); }

private:
    SceneObject& selectedorderview_;
    SceneObject& selectedTarneebView_;
    SeatObjects<> stars_;
};

}  // namespace qorva::table
