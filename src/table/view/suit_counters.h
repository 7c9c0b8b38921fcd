#pragma once

#include <array>

#include "table/view/cards.h"

namespace qorva::table {

// The badges that tell how many cards of each suit the local hand holds, until trump is named.
class SuitCounters {
public:
    SuitCounters(SceneObject& scene, Cards& cards);

    // Stands a counter on the leftmost card of each suit.
    void show(const std::vector<Card>& leftToRight);
    void hidecounters();
    void setTint(Suit suit, const QColor& tint) { counter(suit).setTint(tint); }

private:
    SceneObject& counter(Suit suit) const { return *counters_[static_cast<int>(suit)]; }

    Cards& cards_;
    std::array<SceneObject*, 4> counters_;
};

}  // namespace qorva::table
