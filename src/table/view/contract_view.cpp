/*
 * Shows what is being played for by switching scene objects on and off. The star objects serve
 * twice: one marks the dealer, and show() pins the bidder's marker to the bidder's star before
 * hiding them all.
 */
#include "table/view/contract_view.h"

#include <algorithm>

namespace qorva::table {

ContractView::ContractView(SceneObject& scene)
    : selectedorderview_(scene.child("selectedorderview")),
      selectedTarneebView_(scene.child("selectedTarneebView")),
      stars_(scene, "Player", "Star") {}

void ContractView::moveStar(Seat dealer) {
    // After show() no star is active, so a redeal leaves them all hidden.
    if (std::ranges::any_of(kSeats, [this](Seat seat) { return stars_[seat].active(); })) stars_.showOnly(dealer);
}

void ContractView::show(rules::Contract contract, Suit trump) {
    selectedorderview_.setActive(true);
    selectedorderview_.child("orderselectedlbl").setText(std::to_string(contract.tricks));
    selectedorderview_.child("cutterselected").setSprite("suits/token_" + rules::suitLetter(trump));
    selectedTarneebView_.setActive(true);
    selectedTarneebView_.pinTo(stars_[contract.bidder]);
    setStartOnPlayerOrdered(std::nullopt);
}

}  // namespace qorva::table
