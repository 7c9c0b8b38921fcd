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

    // Makes cards, bubbles and panels those of the state, whatever they were showing, without movement or sound.
    void showAtOnce();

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
