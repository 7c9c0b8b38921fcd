/*
 * Enlarges the panel of the last trick while it is pressed and shrinks it on release, both with
 * the same sound. Cards are shown by replacing the sprites of the tagged pictures inside the
 * panel.
 */
#include "table/view/last_trick_view.h"

namespace qorva::table {

LastTrickView::LastTrickView(Device& device, SceneObject& scene)
    : lastroundcardobj_(scene.child("lastroundcardobj")),
      lastCardsSoundHolder_{device.audio(), "sounds/last_cards"},
      scope_(device.clock()) {
    lastroundcardobj_.held.connect(scope_, [this](bool held) { held ? showlastroundcards() : hidelastroundcards(); });
}

void LastTrickView::setlastroundcards(const std::vector<Card>& cards) {
    showLastRoundCards(true);
    const auto pictures = lastroundcardobj_.findWithTag("lastroundcard");
    // Surplus cards are dropped, and surplus pictures keep their old sprite.
    for (std::size_t i = 0; i < std::min(cards.size(), pictures.size()); ++i) {
        pictures[i]->setSprite("cards/" + cards[i].name());
    }
}

void LastTrickView::showlastroundcards() {
    resize(2, {.time = 0.3, .ease = QEasingCurve::OutBack});
}

void LastTrickView::hidelastroundcards() {
    resize(0.9, {.time = 0.2, .ease = QEasingCurve::InBack});
}

void LastTrickView::resize(double scale, const tween::Options& options) {
    lastCardsSoundHolder_.play();
    // A quick release would otherwise leave two scale tweens running against each other.
    lastroundcardobj_.tweens().stopAll();
    tween::scaleTo(scope_, lastroundcardobj_, scale, options);
}

}  // namespace qorva::table
