/*
 * Builds a game record with the server's own code and reads it back with readGameRecord, so that
 * the two can't drift apart unnoticed. createdRecord supplies the input of both tests: one checks
 * the Game that comes out, the other blanks a single path and checks which GameRecordFault comes
 * out instead.
 */
#include "records/game_hand_off.h"

#include <gtest/gtest.h>

#include <random>

#include "server/component/game_record.h"
#include "tree/value.h"

namespace qorva {
namespace {

tree::Value createdRecord() {
    using server::GameSeat;
    // A fixed seed gives each call the same random sequence, so a failure can be repeated.
    std::mt19937 random(1);
    const GameSeat person{.playerId = "u1", .playerName = "سلمى", .playerPhoto = "4", .playerGrade = 5, .isVip = true};
    const server::NewGame game{.id = "g1",
                               .server = "games1",
                               .isPrivate = true,
                               .selectedGrade = 9999,
                               .selectedShots = 5,
                               .seats = {GameSeat::computer(1), person, GameSeat::computer(3), GameSeat::computer(4)}};
    return tree::normalised(server::createGameRecord(game, random));
}

TEST(GameHandOff, ReadsWhatTheServerCreates) {
    const auto game = std::get<Game>(readGameRecord(createdRecord()));
    EXPECT_EQ(game.id, "g1");
    EXPECT_EQ(game.server, "games1");
    EXPECT_EQ(game.type, "Private");
    EXPECT_EQ(game.shots, 5);
    EXPECT_EQ(game.turnid, game.lastroundstartplayer);
    EXPECT_FALSE(game.gamestarted.present());
    ASSERT_EQ(game.players.size(), 4);
    EXPECT_TRUE(game.players[0].isComputer);
    EXPECT_EQ(game.players[1].name, "سلمى");
    // The server takes the grade as the number 9999; the reader hands it out as text.
    EXPECT_EQ(game.players[1].selectedGrade, "9999");
    EXPECT_TRUE(game.players[1].isVip);
    EXPECT_EQ(game.handcards.at("Computer 3").as_object().size(), 13);
}

TEST(GameHandOff, TellsWhyARecordCannotBePlayed) {
    for (const auto& [missing, fault] : std::vector<std::pair<std::string, GameRecordFault>>{
             {"", GameRecordFault::Missing},
             {"server", GameRecordFault::NoServer},
             {"players/3", GameRecordFault::TooFewSeats},
             {"players/2/isComputer", GameRecordFault::Incomplete},
             {"actions/current action/turn", GameRecordFault::Incomplete},
         }) {
        // A fresh record for each row, so that the faults don't add up.
        tree::Value record = createdRecord();
        tree::setAt(record, missing, nullptr);
        // std::get throws when the reader accepts the record and returns a Game, so an unnoticed
        // fault fails the test too.
        EXPECT_EQ(std::get<GameRecordFault>(readGameRecord(record)), fault);
    }
}

}  // namespace
}  // namespace qorva
