#include "table/view/suit_counters.h"

#include <algorithm>

namespace qorva::table {

SuitCounters::SuitCounters(SceneObject& scene, Cards& cards)
    : cards_(cards),
      counters_{&scene.child("spadecounter"), &scene.child("heartcounter"), &scene.child("diamondcounter"),
                &scene.child("clubscounter")} {}

void SuitCounters::show(const std::vector<Card>& leftToRight) {
    for (const Suit suit : rules::kSuits) {
        const auto leftmost = std::ranges::find(leftToRight, suit, &Card::suit);
        counter(suit).setActive(leftmost != leftToRight.end());
        if (leftmost == leftToRight.end()) continue;
        counter(suit).pinTo(cards_[*leftmost].object().child("counterplace"));
        counter(suit).setText(std::to_string(std::ranges::count(leftToRight, suit, &Card::suit)));
    }
}

void SuitCounters::hidecounters() {
    for (SceneObject* counter : counters_) counter->setActive(false);
}

}  // namespace qorva::table
