/*
 * Shows the bid buttons and the pass button and reports a choice through `tapped`, leaving it to
 * the listener to judge whether the bid counts.
 */
#include "table/view/bid_view.h"

namespace qorva::table {

BidView::BidView(Device& device, SceneObject& scene) : orderview_(scene.child("orderview")), scope_(device.clock()) {
    for (int value = rules::kLowestBid; value <= rules::kHighestBid; ++value) {
        order(value).onTap(scope_, [this, value] { tapped.emit(value); });
    }
    // Pass has two triggers. Should one press raise both, TurnLoop has closed the turn after the
    // first and drops the second unless a new local turn is already open.
    SceneObject& pass = orderview_.child("passbtn");
    pass.onTap(scope_, [this] { tapped.emit(rules::kPass); });
    // A press on it counts wherever it is released.
    pass.dragEnded.connect(scope_, [this](Vec2) { tapped.emit(rules::kPass); });
}

void BidView::showorderview(const rules::Auction& auction) {
    for (int value = rules::kLowestBid; value <= rules::kHighestBid; ++value) {
        // Set afresh at each opening, since the bids the auction allows change as it goes on.
        order(value).setInteractable(auction.allows(value));
    }
    orderview_.setActive(true);
}

}  // namespace qorva::table
