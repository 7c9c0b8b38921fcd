#pragma once

#include "rules/trick.h"
#include "table/view/hand_layout.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// The middle of the table: each card of a trick lands in front of its seat, and the four go to the winner's pile.
class TrickView {
public:
    TrickView(Device& device, SceneObject& scene, const TableState& state, Cards& cards, HandLayout& hand);

    // `place` is the card's position in the trick, 0 to 3.
    void setcardontable(rules::Play play, int place);
    // Shows the complete trick being taken by its winning card.
    void wincard(const rules::Trick& trick, rules::Play winner);

    // Lays the trick's cards in `atOnce` without any movement, and plays the others onto the table in their turn.
    void putOnTable(const rules::Trick& trick, CardSet atOnce);
    // Whether the play's card lies on the table, in front of its seat.
    bool lies(rules::Play play) const;

private:
    cardinfo& takeFromHand(rules::Play play, int place);
    void nudgeTableCards();

    Device& device_;
    const TableState& state_;
    Cards& cards_;
    HandLayout& hand_;
    SeatObjects<> tablecardpos_;
    SeatObjects<> collectholders_;
    Scope scope_;
};

}  // namespace qorva::table
