#pragma once

#include "rules/deal.h"
#include "rules/scoring.h"
#include "table/turn_loop.h"

namespace qorva::table {

inline constexpr double computerPlayTime = 0.25;

// Drives a game against three computer players: it deals, serves the turns, applies each move as soon as it is
// decided, scores the hands and ends the game. At any moment it waits for one thing only.
class OfflineGame {
public:
    OfflineGame(Device& device, TableState& state, TableViews& views, TurnLoop& turns);

    // Drops whatever was going on and plays on from the state as it now stands.
    void resume();
    // Gathers the cards and deals the next hand.
    void newround();
    // After the results: one more hand, on the totals that ended the game.
    void playOn();

    // Each comes after the state has changed.
    Signal<> dealt;
    Signal<Move> moved;
    Signal<> handScored;

private:
    void after(const char* name, double delay, void (OfflineGame::*step)());
    void beginHand(const rules::Deck& deck, Seat opener);
    void distributecards();

    void manageturn();
    Countdown localCountdown();
    void tick(Seat seat, double left);

    void apply(Seat seat, Call call);
    void apply(Seat seat, Suit trump);
    void apply(Seat seat, Card card);
    void calculatetable();
    void scoreHand();
    void endGame(rules::GameEnd end);
    void startthenewround();

    Device& device_;
    TableState& state_;
    rules::HandState& hand_;
    TableViews& views_;
    TurnLoop& turns_;
    // The order from which every hand after the first is cut.
    rules::Deck fixedOrder_;
    rules::Deck allcardsarray_;
    Scope scope_;
};

}  // namespace qorva::table
