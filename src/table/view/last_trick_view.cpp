#include "table/view/last_trick_view.h"

#include "platform/engine/tween.h"

namespace qorva::table {

LastTrickView::LastTrickView(Device& device, SceneObject& scene)
    : lastroundcardobj_(scene.child("lastroundcardobj")),
      lastCardsSoundHolder_{device.audio(), "sounds/last_cards"},
      scope_(device.clock()) {
    lastroundcardobj_.held.connect(scope_, [this](bool held) { enlarge(held); });
}

void LastTrickView::setlastroundcards(const std::vector<Card>& cards) {
    showLastRoundCards(true);
    const auto pictures = lastroundcardobj_.findWithTag("lastroundcard");
    for (std::size_t i = 0; i < std::min(cards.size(), pictures.size()); ++i) {
        pictures[i]->setSprite("cards/" + cards[i].name());
    }
}

void LastTrickView::enlarge(bool held) {
    lastCardsSoundHolder_.play();
    lastroundcardobj_.tweens().stopAll();
    if (held) {
        tween::scaleTo(scope_, lastroundcardobj_, 2, {.time = 0.3, .ease = QEasingCurve::OutBack});
    } else {
        tween::scaleTo(scope_, lastroundcardobj_, 0.9, {.time = 0.2, .ease = QEasingCurve::InBack});
    }
}

}  // namespace qorva::table
