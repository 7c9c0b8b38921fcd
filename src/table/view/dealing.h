#pragma once

#include <span>
#include <vector>

#include "rules/deal.h"
#include "table/view/hand_layout.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// Shows the cards going out from the deck to the four hands, and coming back.
class Dealing {
public:
    Dealing(Device& device, SceneObject& scene, Cards& cards, HandLayout& hand);

    // The deck as it lies before the first deal.
    void stackDeck(Seat dealer);
    // Deals blocks of thirteen from the opener on.
    void distributecardssingle(const rules::Deck& deck, Seat opener);
    // The quicker deal of an online table. A card that no hand holds goes out of play.
    void distributecardssocial(const rules::Hands& hands);
    // Gathers every card into a deck in front of that seat.
    void rebackcards(Seat seat);

    // As the online deal, without any movement.
    void putInHands(const rules::Hands& hands);

private:
    // Makes the card the seat's `index`th and answers with its place there.
    SceneObject& give(Card card, Seat seat, int index);
    void putOutOfPlay(const rules::Hands& hands);
    void playDistributeSound() const { arrangeSoundHolder_.play(); }

    Cards& cards_;
    HandLayout& hand_;
    SeatObjects<> arrangeholders_;
    PerSeat<std::vector<SceneObject*>> cardsholders_;
    SoundSource arrangeSoundHolder_;
    Scope scope_;
};

}  // namespace qorva::table
