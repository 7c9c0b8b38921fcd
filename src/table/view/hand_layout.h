#pragma once

#include <vector>

#include "table/view/cards.h"
#include "table/view/suit_counters.h"

namespace qorva::table {

// The local player's hand: its fan along the bottom of the screen, which cards are white, and the taps on them.
// It shows the cards that are tagged as the local hand's.
class HandLayout {
public:
    HandLayout(Device& device, SceneObject& scene, const TableState& state, Cards& cards);

    // The resting place of the card at that position from the left.
    SceneObject& slot(int index) const { return *mycardsholder_.at(index); }
    // Spreads the slots for a hand of so many cards.
    void recalculateCardHoldersPositions(int cardCount);

    // Sorts the hand and glides it onto its slots. The suit counters follow a second later.
    void rearrangemypaper();
    void rearrangeAfter(double delay);
    // As above without any movement, counters included.
    void arrangeAtOnce();
    void hidecounters() { counters_.hidecounters(); }
    // The local player has just played that card: the counters tell what is left.
    void cardLeft(Card card);
    // The hand is being taken away: nothing that was to happen to it does.
    void clear();

    // These cards are white and can be tapped, the others grey.
    void enablemycards(CardSet legal) { mark(legal, true); }
    // All white, but none can be tapped.
    void forceenablemycards() { mark(CardSet::fullDeck(), false); }
    void disablemycards() { mark({}, false); }
    // Lifts and dims a card whose move is on its way to the other players.
    void showAsSent(Card card);

    Signal<Card> tapped;

private:
    std::vector<Card> sorted() const;
    template <class Put>
    void layOut(Put put);
    double calculateMaxCardsGapStep() const;
    void managecounters();
    void mark(CardSet white, bool tappable);
    void showHeld(cardinfo& card, bool held);

    Stage& stage_;
    const TableState& state_;
    Cards& cards_;
    SuitCounters counters_;
    std::vector<SceneObject*> mycardsholder_;
    Scope scope_;
};

}  // namespace qorva::table
