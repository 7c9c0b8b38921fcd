/*
 * Reads a game's database record into a Game and stores that for the table scene. readGameRecord
 * takes the lasting terms from the record and the state of play from its current action, then adds
 * a player and a hand for each seat. The first fault it meets ends the reading and is returned in
 * place of the game.
 */
#include "records/game_hand_off.h"

#include <optional>

#include "records/q_serializer.h"
#include "rules/seat.h"
#include "tree/value.h"

namespace qorva {

using tree::child;
using tree::Value;

namespace {

Text text(const Value& map, std::string_view key) {
    return tree::asText(child(map, key));
}

// A field that gives no integer counts as `absent`.
int number(const Value& map, std::string_view key, int absent = 0) {
    return static_cast<int>(tree::asInteger(child(map, key)).value_or(absent));
}

std::optional<Player> readSeat(const Value& seat) {
    Player player;
    player.id = text(seat, "playerId");
    player.name = text(seat, "playerName");
    player.image = text(seat, "playerPhoto");
    player.selectedGrade = text(seat, "selectedGrade");
    player.isVip = tree::asBool(child(seat, "isVip")).value_or(false);
    player.grade = number(seat, "playerGrade");
    const auto isComputer = tree::asBool(child(seat, "isComputer"));
    player.isComputer = isComputer.value_or(false);
    // isComputer has to be there, whichever value it holds. A missing isVip or playerGrade does
    // not spoil the seat: they fall back to false and 0.
    const bool complete = isComputer && player.id.present() && player.name.present() && player.image.present() &&
                          player.selectedGrade.present();
    return complete ? std::optional(player) : std::nullopt;
}

// A card's name is both key and value, so the stored keys are dropped, a card listed twice is held
// once, and entries that are not text are left out.
Map readHand(const Value& stored) {
    Map hand;
    for (const tree::Child& card : tree::children(stored)) {
        if (const auto name = tree::asText(*card.value)) hand[*name] = *name;
    }
    return hand;
}

// Complains of nothing: readGameRecord checks afterwards which fields are required. Without a
// number the shots are 1, the others 0.
Game readTerms(const Value& record, const Value& action) {
    Game game;
    game.id = text(record, "id");
    game.server = text(record, "server");
    game.type = text(record, "type").str();
    game.promotedBkg = text(record, "promotedBkg").str();
    game.sponsor = text(record, "sponsor").str();
    game.gameNo = number(record, "gameNo");
    game.grade = number(record, "selectedGrade");
    game.shots = number(record, "selectedShots", 1);
    game.gamestatus = text(action, "gamestatus");
    game.turnid = text(action, "turn");
    game.lastroundstartplayer = text(action, "lastroundstartplayer");
    game.gamestarted = text(action, "gamestarted");
    game.actionNo = number(action, "ActionNo");
    return game;
}

}  // namespace

std::variant<Game, GameRecordFault> readGameRecord(const Value& record) {
    if (tree::children(record).empty()) return GameRecordFault::Missing;
    const Value& action = child(child(record, "actions"), "current action");
    Game game = readTerms(record, action);
    if (!game.id.present() || !game.gamestatus.present() || !game.turnid.present() ||
        !game.lastroundstartplayer.present()) {
        return GameRecordFault::Incomplete;
    }

    const auto seats = tree::children(child(record, "players"));
    if (seats.size() < rules::kSeatCount) return GameRecordFault::TooFewSeats;
    for (const tree::Child& seat : seats) {
        const auto player = readSeat(*seat.value);
        if (!player) return GameRecordFault::Incomplete;
        game.players.push_back(*player);
        // Hands are stored under the player's id, which readSeat has already required.
        game.handcards.emplace(player->id.str(), readHand(child(child(action, "handcards"), player->id.str())));
    }
    // Checked last, so NoServer means that the record passed all the other checks.
    if (!game.server.present()) return GameRecordFault::NoServer;
    return game;
}

void handOffGame(Preferences& preferences, const Game& game) {
    preferences.setInt("social", 1);
    qSerializer::Save(preferences, qSerializer::kGameToPlay, game);
}

}  // namespace qorva
