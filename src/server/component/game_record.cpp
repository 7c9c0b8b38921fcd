/*
 * Turns a planned game into the JSON stored for it, and a seat into its stored form and back.
 * createGameRecord writes the terms and the seats in play order, then nests the result of
 * firstAction beneath them. Nothing is kept between calls; chance enters only through the dice
 * passed in, used first for the deal and then for the opener.
 */
#include "server/component/game_record.h"

#include <algorithm>

#include "rules/deal.h"
#include "server/component/decision.h"

namespace qorva::server {

namespace json = boost::json;

json::object firstAction(const NewGame& game, const rules::Dice& dice) {
    const rules::Hands hands = rules::dealHands(rules::randomizeallcardslist(dice));
    json::object handcards;
    json::object earningPoints{{"loseFactor", game.loseFactor}};
    for (const rules::Seat seat : rules::kSeats) {
        const GameSeat& player = game.seats[seat];
        // Hands and points are keyed by player id, so the ids of a game must differ: a second seat
        // with the same id would replace the first one's hand.
        json::object& hand = handcards[player.playerId].emplace_object();
        for (const std::string& card : hands[seat].names()) hand[card] = card;
        earningPoints[player.playerId] = std::max(player.earningPoints, 1);
    }
    const std::string& opener = game.seats[dice.below(rules::kSeatCount)].playerId;
    // Both sums rest on seat 0 alone. With 15 points and a factor of 0.5 they are 15 and 7, as the
    // cast drops the fraction; with 0 points they are 1 and 0.
    const int winnings = std::max(game.seats[0].earningPoints, 1);
    return {{"gamestatus", "init"},
            {"earnedcoins", winnings},
            {"petcoins", static_cast<int>(winnings * game.loseFactor)},
            {"gameNo", game.gameNo},
            {"turn", opener},
            {"lastroundstartplayer", opener},
            {"handcards", std::move(handcards)},
            {"earningPoints", std::move(earningPoints)}};
}

GameSeat GameSeat::computer(int number) {
    const std::string digit = std::to_string(number);
    return {.playerId = "Computer " + digit, .playerName = "AI", .playerPhoto = digit, .isComputer = true};
}

// The seat's earningPoints are not written, so a seat read back has the default of 1 until its
// points are set again.
json::object seatRecord(const GameSeat& seat, int selectedGrade, int selectedShots) {
    json::object record{{"playerName", seat.playerName},   {"playerId", seat.playerId},
                        {"playerPhoto", seat.playerPhoto}, {"playerGrade", seat.playerGrade},
                        {"selectedGrade", selectedGrade},  {"selectedShots", selectedShots},
                        {"isComputer", seat.isComputer},   {"isVip", seat.isVip}};
    return record;
}

// A flag that is missing or is no boolean reads as false.
GameSeat readSeatRecord(const json::value& record) {
    return {.playerId = textAt(record, "playerId"),
            .playerName = textAt(record, "playerName"),
            .playerPhoto = textAt(record, "playerPhoto"),
            .playerGrade = static_cast<int>(integerAt(record, "playerGrade")),
            .isComputer = tree::child(record, "isComputer") == true,
            .isVip = tree::child(record, "isVip") == true};
}

json::object createGameRecord(const NewGame& game, const rules::Dice& dice) {
    json::array players;
    for (const GameSeat& seat : game.seats) players.push_back(seatRecord(seat, game.selectedGrade, game.selectedShots));

    json::object record{{"id", game.id},
                        {"type", game.isPrivate ? "Private" : "Social"},
                        {"server", game.server},
                        {"gameNo", game.gameNo},
                        {"selectedGrade", game.selectedGrade},
                        {"selectedShots", game.selectedShots},
                        {"players", std::move(players)}};
    if (!game.sponsor.empty()) record["sponsor"] = game.sponsor;
    if (!game.promotedBkg.empty()) record["promotedBkg"] = game.promotedBkg;
    record["actions"].emplace_object()["current action"] = firstAction(game, dice);
    return record;
}

}  // namespace qorva::server
