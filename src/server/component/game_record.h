// The record with which an online game begins: its seats, its terms and the first deal. It is stored under
// "QorvaGame/Games/<id>" of the instance that `server` names; from then on the players' devices carry it forward.
#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "rules/dice.h"
#include "rules/seat.h"

namespace qorva::server {

struct GameSeat {
    std::string playerId;
    std::string playerName;
    std::string playerPhoto;
    int playerGrade = 0;
    bool isComputer = false;
    bool isVip = false;
    // What the seat wins. It is stored as 1 at least: a device shows the losing view for a win of nothing.
    int earningPoints = 1;

    // The computer player of seat 1 to 4.
    static GameSeat computer(int number);
};

struct NewGame {
    std::string id;
    std::string server;
    bool isPrivate = false;
    int selectedGrade = 0;
    // 1, 5, more for a game to the total, or rules::kTarneebHands.
    int selectedShots = 1;
    std::int64_t gameNo = 0;
    // The share of its points that a losing seat pays.
    double loseFactor = 0.5;
    std::string sponsor;
    std::string promotedBkg;
    // In play order.
    rules::PerSeat<GameSeat> seats;
};

// A seat as a room or a game stores it, and back.
boost::json::object seatRecord(const GameSeat& seat, int selectedGrade, int selectedShots);
GameSeat readSeatRecord(const boost::json::value& record);

// The "current action" with which the game begins: the server's first deal, the seat that bids first, and the points.
boost::json::object firstAction(const NewGame& game, const rules::Dice& dice);
// Deals a hand that passes the deal rule and draws the seat that bids first.
boost::json::object createGameRecord(const NewGame& game, const rules::Dice& dice);

}  // namespace qorva::server
