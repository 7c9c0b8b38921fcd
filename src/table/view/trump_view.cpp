/*
 * Shows the four suit icons and reports the one pressed through a single signal, whether the press
 * ends as a tap or as a drag. It closes nothing itself: hiding the view is left to the caller.
 */
#include "table/view/trump_view.h"

namespace qorva::table {

TrumpView::TrumpView(Device& device, SceneObject& scene)
    : tarneebview_(scene.child("tarneebview")), scope_(device.clock()) {
    for (const Suit suit : rules::kSuits) {
        icon(suit).onTap(scope_, [this, suit] { tapped.emit(suit); });
        // A press on it counts wherever it is released.
        icon(suit).dragEnded.connect(scope_, [this, suit](Vec2) { tapped.emit(suit); });
    }
}

void TrumpView::showtarneebview(const rules::TrumpChoice& choice) {
    // Set for every suit at each showing, so nothing carries over from an earlier choice.
    for (const Suit suit : rules::kSuits) icon(suit).setInteractable(choice.mayName(suit));
    tarneebview_.setActive(true);
}

SceneObject& TrumpView::icon(Suit suit) const {
    // Looked up by the suit's numeric value, so the order must match Suit.
    constexpr std::array kNames{"spadeicon", "hearticon", "diamondicon", "clubsicon"};
    return tarneebview_.child(kNames[static_cast<int>(suit)]);
}

}  // namespace qorva::table
