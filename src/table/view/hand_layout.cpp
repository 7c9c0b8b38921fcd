/*
 * Fans out the local player's cards and sets which of them look and act playable. The hand is not
 * stored: sorted() reads it from the card tags each time, so a card must be tagged before a layout
 * call can see it. layOut() sorts, spreads the slots, sets faces and depths and leaves the last
 * step to its callback, a glide or a direct placement. Delayed sorts and counters are named calls
 * on the scope, which clear() cancels.
 */
#include "table/view/hand_layout.h"

#include <algorithm>

namespace qorva::table {
namespace {

const QColor disabledcard = QColor::fromRgbF(0.5F, 0.5F, 0.5F);
const QColor kSentCard = QColor::fromRgbF(0.7F, 0.7F, 0.7F);

// Spades, hearts, clubs, diamonds, so that the colours alternate; each from the ace down.
int colorarrange(Card card) {
    constexpr std::array kSuitOrder{0, 1, 3, 2};
    // Suit 3 comes third, so its ace gets 2 * 13 + 0 = 26 and its other cards follow up to 38.
    return kSuitOrder[static_cast<int>(card.suit)] * rules::kHandSize + rules::kAce - card.value;
}

}  // namespace

HandLayout::HandLayout(Device& device, SceneObject& scene, const TableState& state, Cards& cards)
    : stage_(device.stage()),
      state_(state),
      cards_(cards),
      counters_(scene, cards),
      mycardsholder_(scene.findWithTag("mycardsholder")),
      scope_(device.clock()) {
    for (cardinfo& card : cards_.all()) {
        card.object().held.connect(scope_, [this, &card](bool held) { showHeld(card, held); });
        card.object().tapped.connect(scope_, [this, &card] { tapped.emit(card.card()); });
    }
    // A window that keeps its shape only zooms the scene.
    stage_.resized.connect(scope_, [this, shape = stage_.root().size()]() mutable {
        if (shape == stage_.root().size()) return;
        shape = stage_.root().size();
        recalculateCardHoldersPositions(static_cast<int>(sorted().size()));
        cards_.snapToPlaces();
        // A pending sort brings the counters itself, a second after it has run.
        if (!scope_.isInvoking("rearrangemypaper")) managecounters();
    });
}

// In shares of the screen's width: neighbours overlap by a third of a slot at least.
double HandLayout::calculateMaxCardsGapStep() const {
    return slot(0).width() / 1.5 / stage_.root().width();
}

void HandLayout::recalculateCardHoldersPositions(int cardCount) {
    // The hand starts at the left margin, and spreads as it shrinks, but never past the right one.
    constexpr double kMargin = 0.1;
    const double screen = stage_.root().width();
    // With slots 0.15 of the screen wide, the largest step is 0.1. Thirteen cards need 0.8 / 12 =
    // 0.067, while five could take 0.2 and get 0.1. The inner max avoids a division by zero for a
    // single card.
    const double step = std::min(calculateMaxCardsGapStep(), (1 - 2 * kMargin) / std::max(cardCount - 1, 1));
    for (int i = 0; SceneObject * each : mycardsholder_)
        each->setX((kMargin + step * i++) * screen - each->width() / 2);
}

template <class Put>
void HandLayout::layOut(Put put) {
    const auto hand = sorted();
    recalculateCardHoldersPositions(static_cast<int>(hand.size()));
    for (int i = 0; const Card each : hand) {
        cards_[each].setcardimage();
        cards_[each].setDepth(Layer::LocalHand, i);
        put(cards_[each], slot(i++));
    }
}

void HandLayout::rearrangemypaper() {
    layOut([](cardinfo& card, SceneObject& place) {
        // A card already lying on its slot is left alone, so a repeated sort does not set it
        // gliding again.
        const bool rests = card.place() == &place && card.object().tweens().count() == 0;
        if (rests && (card.object().worldPosition() - place.worldPosition()).length() < 0.001) return;
        card.flyTo(place, Flight::all({.time = 0.2, .delay = 0.01, .ease = QEasingCurve::OutBack}));
    });
    scope_.invoke("managecounters", 1, [this] { managecounters(); });
}

void HandLayout::rearrangeAfter(double delay) {
    scope_.invoke("rearrangemypaper", delay, [this] { rearrangemypaper(); });
}

void HandLayout::arrangeAtOnce() {
    clear();
    layOut([](cardinfo& card, SceneObject& place) { card.putAt(place); });
    managecounters();
}

void HandLayout::cardLeft(Card card) {
    // The played card must have lost its hand tag by now, or it would still be counted.
    counters_.updatevaluesofcounters(sorted());
    counters_.hidecardcountertype(card);
}

void HandLayout::clear() {
    scope_.cancelAllInvokes();
    counters_.hidecounters();
}

void HandLayout::showAsSent(Card card) {
    disablemycards();
    // Goes first, as it tints the whole hand grey, this card included.
    cards_[card].object().setTint(kSentCard);
    cards_[card].moveBy({0, 0.7}, {.time = 0.2, .ease = QEasingCurve::InExpo});
}

std::vector<Card> HandLayout::sorted() const {
    const CardSet held = cards_.tagged(tags::hand(kLocalSeat));
    std::vector<Card> hand;
    std::ranges::copy(held, std::back_inserter(hand));
    std::ranges::sort(hand, {}, colorarrange);
    return hand;
}

void HandLayout::managecounters() {
    counters_.show(state_.hand.trump ? std::vector<Card>() : sorted());
}

void HandLayout::mark(CardSet white, bool tappable) {
    for (const Card card : cards_.tagged(tags::hand(kLocalSeat))) {
        const QColor tint = white.contains(card) ? QColor(Qt::white) : disabledcard;
        cards_[card].object().setTint(tint);
        cards_[card].object().setInteractable(tappable && white.contains(card));
        counters_.setTint(card.suit, tint);
    }
}

void HandLayout::showHeld(cardinfo& card, bool held) {
    if (!card.is(tags::hand(kLocalSeat)) || !card.place()) return;
    // The size comes from the place, not from the card, so repeated holds do not add up; a card
    // that cannot be tapped stays at its normal size.
    card.object().setScale(card.place()->scale() * (held && card.object().interactable() ? 1.2 : 1));
}

}  // namespace qorva::table
