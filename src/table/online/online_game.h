#pragma once

#include "table/online/chat/chat.h"
#include "table/online/online_turns.h"
#include "table/online/online_views.h"
#include "table/online/replay.h"
#include "table/online/scoring_record.h"

namespace qorva::table {

// Drives a game that up to four devices play through one node in the database. No device applies a move of its own:
// each node that is read is shown (Replay), the move it waits for is seen to (OnlineTurns), and a watch is set for
// the next node (Emergency). So a device that has read any node is in step, and keeps the game going.
class OnlineGame {
public:
    OnlineGame(Device& device, SceneObject& scene, TableState& state, TableViews& views, TurnLoop& turns, Chat& chat);

    // Asks first, unless the game is over.
    void exitGameBtnClick();
    // The table is closing: it reads and writes no more moves.
    void stop();

    // The node that the table shows, once one has been read.
    const std::optional<GameNode>& node() const { return replay_.node(); }
    // Whether the pending view is up.
    bool pending() const { return onlineViews_.pendingView().active(); }
    // A developer's switch: this device's moves give the next seat the short turn.
    void setSpeedTestPlayingMode(bool on) { writer_.setSpeedTestPlayingMode(on); }

    // The table is to be left for the lobby.
    Signal<> left;

private:
    void attachListeners();
    void synconlinestatus();
    void startGameAfterDeLay();
    void apply(const GameNode& node);
    void endGame(const GameNode& node);
    void registerMaintanceCheckerChanges();
    void sureExitGameBtnClicked();
    enum class Exit { Counted, Uncounted };
    void leave(Exit exit);

    Device& device_;
    TableState& state_;
    TableViews& views_;
    Chat& chat_;
    SeatIds ids_;
    cloud::Reference game_;
    OnlineViews onlineViews_;
    ServerClock clock_;
    Presence presence_;
    ActionReader reader_;
    Emergency emergency_;
    MoveWriter writer_;
    Replay replay_;
    OnlineTurns turns_;
    ScoringRecord scoring_;
    bool gameEnded_ = false;
    bool stopped_ = false;
    Scope scope_;
};

// The user ids of the table's seats.
SeatIds seatIds(const Seats& seats);

}  // namespace qorva::table
