#pragma once

#include "table/view/bid_view.h"
#include "table/view/bubbles.h"
#include "table/view/contract_view.h"
#include "table/view/dealing.h"
#include "table/view/last_trick_view.h"
#include "table/view/results_view.h"
#include "table/view/score_panel.h"
#include "table/view/sleep_overlay.h"
#include "table/view/trick_view.h"
#include "table/view/trump_view.h"
#include "table/view/turn_rings.h"

namespace qorva::table {

// Everything that shows the game. A view only shows: none changes the state, and none carries the game on.
struct TableViews {
    TableViews(Device& device, SceneObject& scene, const TableState& state);

    // The contract's trump has been named.
    void selectcutter(rules::Contract winningBid, Suit trumpSuit);
    // A hand is over or thrown in: the cards go back to a deck in front of that seat.
    void newround(Seat nextOpener);

    // How the cards of the trick come to the table.
    enum class TrickCards {
        AtOnce,
        // Those that do not lie on this table yet are seen played from their seats' hands, in the trick's order.
        AsPlayed,
    };
    // Makes cards, bubbles and panels those of the state, whatever they were showing, without movement or sound,
    // unless the trick's cards are to come as played.
    void showAtOnce(TrickCards trickCards = TrickCards::AtOnce);

    const TableState& state;
    Seats seats;
    Cards cards;
    HandLayout hand;
    Dealing dealing;
    TrickView trick;
    LastTrickView lastTrick;
    BidView bids;
    TrumpView trump;
    Bubbles bubbles;
    ContractView contract;
    TurnRings rings;
    SleepOverlay sleep;
    ScorePanel score;
    ResultsView results;
};

}  // namespace qorva::table
