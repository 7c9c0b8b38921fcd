#pragma once

#include <array>

#include "table/view/cards.h"

namespace qorva::table {

// The badges that tell how many cards of each suit the local hand holds, until trump is named.
class SuitCounters {
public:
    SuitCounters(SceneObject& scene, Cards& cards);

    // Stands a counter on the leftmost card of each suit, at a size that follows the card's.
    void show(const std::vector<Card>& leftToRight);
    void hidecounters();
    void setTint(Suit suit, const QColor& tint) { counter(suit).setTint(tint); }

    // A card has left the hand: each counter tells its suit's cards anew, none at all included, and stays where it is.
    void updatevaluesofcounters(const std::vector<Card>& hand);
    // Hides the counters whose value, a scene setting, is the rank of the card that left.
    void hidecardcountertype(Card card);

private:
    SceneObject& counter(Suit suit) const { return *counters_[static_cast<int>(suit)]; }

    Cards& cards_;
    std::array<SceneObject*, 4> counters_;
};

}  // namespace qorva::table
