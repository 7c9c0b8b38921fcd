#pragma once

#include <functional>
#include <optional>

#include "rules/computer_bid.h"
#include "table/table_views.h"

namespace qorva::table {

// Where a move is decided. It serves one turn at a time, and whatever ends that turn, a tap or the computer's
// choice, comes out as `decided`: a legal move, at most once a turn. It changes nothing in the game: the table's
// driver applies the move, at once or when the other players have it too, and then serves the next turn.
class TurnLoop {
public:
    TurnLoop(Device& device, const TableState& state, TableViews& views);

    // Opens the seat's turn in the hand as it stands: for the local player the bids, the suits or the legal cards.
    void serve(Seat seat);
    // Takes the open turn's controls away and drains the rings, without a move.
    void close();
    std::optional<Seat> currenturn() const { return currenturn_; }

    // These end the open turn, if there is one, for its seat.
    void decideByComputer();
    void passorderplayer1() { decide(rules::kPass, true); }

    Signal<Move> decided;
    // While it answers true, taps on cards are ignored.
    std::function<bool()> cardsCovered = [] { return false; };

private:
    using Choice = decltype(Move::choice);

    void serveLocalPlayer();
    void tap(Choice choice);
    void decide(Choice choice, bool computer);
    bool allows(const Choice& choice, bool computer) const;

    Device& device_;
    const rules::HandState& hand_;
    TableViews& views_;
    std::optional<Seat> currenturn_;
    rules::TrumpWishes trumpWishes_;
    Scope scope_;
};

}  // namespace qorva::table
