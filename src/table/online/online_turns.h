#pragma once

#include "table/online/move_writer.h"
#include "table/online/presence.h"
#include "table/online/protocol.h"
#include "table/online/server_clock.h"
#include "table/turn_loop.h"

namespace qorva::table {

// Sees to it that the move a node waits for gets written. Every device runs every seat's turn on the server's clock
// and plays for whoever is late, so the game goes on as long as one device is left.
class OnlineTurns {
public:
    OnlineTurns(Device& device, SeatIds ids, TableViews& views, TurnLoop& turns, const ServerClock& clock,
                MoveWriter& writer, Presence& presence);

    // Drops whatever was under way, and turns to this node once the table has shown it, in `delay` seconds.
    void follow(const GameNode& node, double delay);
    void stop();
    // What is left of the node's turn time, counted on the server's clock. A short turn counts only while its seat
    // is away as this device knows it: the server judges a present seat by the game's full time.
    double secondsLeft(const GameNode& node) const;

    // The wait for the other players is over. Before the first node has been read, that is remembered.
    void startsocialgame();
    bool awaitsStart() const { return !node_ || node_->due() == Due::Start; }

    // The turn under way got another length, from a seat's word of presence: the move now comes in this many seconds.
    Signal<double> turnResized;

private:
    void act();
    void startgamesocial();
    void setturn(Seat seat);
    void runTurn(Seat seat);
    void presenceChanged();
    void runCountdown(Seat seat, double seconds);
    void write(const Move& move);
    void newroundsocial();
    void write(const Action& action) { writer_.writeactionbytranscation(action); }
    Actions actions() const { return {*node_, ids_}; }

    Device& device_;
    SeatIds ids_;
    TableViews& views_;
    TurnLoop& turns_;
    const ServerClock& clock_;
    MoveWriter& writer_;
    Presence& presence_;
    // Whether the turn being served runs on the short time that landed: its seat was away as this device knew it.
    bool servedShort_ = false;
    std::optional<GameNode> node_;
    bool startDue_ = false;
    std::optional<Card> sentCard_;
    TaskHandle countdown_;
    Scope scope_;
};

}  // namespace qorva::table
