#pragma once

#include <deque>
#include <optional>
#include <string>

#include "table/view/portrait.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// Who sits where, with their names, pictures, VIP frames and presence icons. An online game's players are turned
// round the table so that the local player sits at the bottom.
class Seats {
public:
    Seats(Device& device, SceneObject& scene, const TableState& state);

    Player& player(Seat seat) { return playerslist_[seat]; }
    const Player& player(Seat seat) const { return playerslist_[seat]; }
    std::optional<Seat> getplayerbyid(const std::string& id) const;
    SceneObject& getactiveplayersicon(Seat seat) const { return online_[seat]; }

    // The computer takes the seat over, for the rest of the game.
    void setPlayerIsComputerData(Seat seat, bool forceSet = false);

private:
    void seatComputers(const User& user);
    void getsocialplayersdata(const TableState& state);

    PerSeat<Player> playerslist_;
    SeatObjects<> names_;
    SeatObjects<> online_;
    std::deque<Portrait> portraits_;
};

}  // namespace qorva::table
