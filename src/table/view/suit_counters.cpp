/*
 * Pins one counter per suit to a card of the local hand and keeps its number up to date. Placing
 * and switching on happen in one step, while later updates change only the text, so the counters
 * must have been shown before an update can be seen.
 */
#include "table/view/suit_counters.h"

#include <algorithm>

namespace qorva::table {
namespace {

// A counter's size against that of the card it stands on, and the most it grows to.
constexpr double kScaleOfCard = 0.322;
constexpr double kLargestScale = 0.483;

std::string count(const std::vector<Card>& hand, Suit suit) {
    return std::to_string(std::ranges::count(hand, suit, &Card::suit));
}

}  // namespace

// The counters are looked up by the suit's numeric value, so this order must match Suit.
SuitCounters::SuitCounters(SceneObject& scene, Cards& cards)
    : cards_(cards),
      counters_{&scene.child("spadecounter"), &scene.child("heartcounter"), &scene.child("diamondcounter"),
                &scene.child("clubscounter")} {}

void SuitCounters::show(const std::vector<Card>& leftToRight) {
    for (const Suit suit : rules::kSuits) {
        // The first match is the leftmost card only if the caller passes the hand in screen order.
        const auto leftmost = std::ranges::find(leftToRight, suit, &Card::suit);
        counter(suit).setActive(leftmost != leftToRight.end());
        if (leftmost == leftToRight.end()) continue;
        SceneObject& anchor = cards_[*leftmost].object().child("counterplace");
        counter(suit).pinTo(anchor);
        // An anchor at world scale 1 gives 0.322; from 1.5 upwards the cap of 0.483 holds.
        counter(suit).setScale(std::min(anchor.worldScale() * kScaleOfCard, kLargestScale));
        counter(suit).setText(count(leftToRight, suit));
    }
}

void SuitCounters::hidecounters() {
    for (SceneObject* counter : counters_) counter->setActive(false);
}

void SuitCounters::updatevaluesofcounters(const std::vector<Card>& hand) {
    for (const Suit suit : rules::kSuits) counter(suit).setText(count(hand, suit));
}

void SuitCounters::hidecardcountertype(Card card) {
    for (SceneObject* counter : counters_) {
        if (counter->property("value").toInt() == card.value) counter->setActive(false);
    }
}

}  // namespace qorva::table
