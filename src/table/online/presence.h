#pragma once

#include "platform/cloud/reference.h"
#include "table/online/protocol.h"
#include "table/table_views.h"

namespace qorva::table {

// Who is at the table and awake, and who has left it for good. A seat that is away gets turns of one second, so the
// computer plays for it and the others need not wait.
class Presence {
public:
    Presence(Clock& clock, const cloud::Reference& game, SeatIds ids, TableViews& views);

    void listenToExitedPlayersNode();
    void syncOnlineStatusNode();

    void setPLayerOnline(Seat seat, bool isOnline);
    // Nothing is written after the award.
    void gameEnded() { ended_ = true; }
    // The seats that get a full turn.
    PerSeat<bool> present() const;
    // The presence map was read again.
    Signal<> changed;
    bool checkifallplayerReadyToStart() const;
    // For each person who left, how many games they had left that day.
    const PerSeat<std::optional<int>>& exits() const { return ExitedPlayers_Dict_; }

private:
    void changeOnlineSystem(const cloud::Snapshot& players);
    void HandlereadExitedPlayers(const cloud::Snapshot& exited);
    Player& player(Seat seat) const { return views_.seats.player(seat); }

    cloud::Reference onlinestatus_;
    cloud::Reference exitedPlayers_;
    SeatIds ids_;
    TableViews& views_;
    PerSeat<std::optional<int>> ExitedPlayers_Dict_{};
    bool ended_ = false;
    Scope scope_;
};

}  // namespace qorva::table
