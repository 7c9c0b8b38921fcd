/*
 * Plays a prepared last trick through the table's own controls and checks what the results then
 * tell: scores, coins, places, sounds and the ways on from there. A helper writes the shot and the
 * totals into the table's state, starts from the given hand and taps the local player's last card.
 * The table itself does the scoring, which the tests read back from the phone's texts and from the
 * state. The later tests carry on to the lobby, to a fresh game or to another hand.
 */
#include "records/consts.h"
#include "table/at_the_table.h"

namespace qorva::table {
namespace {

using namespace testing;

class ResultsTest : public AtTheTable {
protected:
    // Plays the last trick of the game's `shot`th hand, and answers with the seconds from its scoring to the results.
    double finish(int hands, int shot, PerTeam totals, const rules::HandState& lastTrick) {
        // The shot and the totals are written once the player sits and before the hand goes on, so
        // the last trick is scored on top of them.
        sitDown({GameName::QORVA, hands});
        table().state().shot = shot;
        table().state().totals = totals;
        playFrom(lastTrick);
        timeUntil([&] { return table().turns().currenturn() == kLocalSeat; });
        EXPECT_TRUE(phone.tap(hand().hands[kLocalSeat].lowest().name()));
        // Waiting for the scoring first keeps the play of the trick out of the returned time.
        timeUntil([&] { return hand().stage() == rules::Stage::Over; });
        return timeUntilShown("endgameview");
    }

    std::string rows() {
        return text("GameResultteam1Score") + " | " + text("GameResultteam1Coins") + " | " +
               text("GameResultteam2Score") + " | " + text("GameResultteam2Coins");
    }

    std::string at(const char* place, const char* label) { return phone.object(place).child(label).text(); }
};

TEST_F(ResultsTest, TellEachEndingFromTheLocalSide) {
    // The winners' row comes first, whichever side they are: {0, 9} plus 8 for us puts their 9
    // above our 8. In the last entry seat 1 fails its bid of 7, so -18 falls to -25, while our -20
    // rises to -12 and still gets its plus sign.
    const struct {
        int hands;
        int shot;
        PerTeam totals;
        Seat bidder;
        const char* rows;
        const char* firstPlace;
    } endings[] = {
        {1, 1, {0, 0}, 0, "+ 8 | + 16 | 0 | -2", "Guest"},
        {5, 5, {0, 8}, 0, "+ 8 | + 80 | 8 | -10", "Guest"},  // a tie
        {5, 5, {0, 9}, 0, "+ 9 | + 80 | 8 | -10", "Computer 2"},
        {5, 5, {17, 0}, 2, "+ 25 | + 16 | 0 | -2", "Guest"},
        {25, 3, {-20, -18}, 1, "+ -12 | + 16 | -25 | -2", "Guest"},
    };
    for (const auto& each : endings) {
        EXPECT_THAT(finish(each.hands, each.shot, each.totals, sim::lastTrick({each.bidder, 7}, {7, 5}, 0)),
                    Seconds(1.5));
        const bool won = each.firstPlace == std::string("Guest");
        EXPECT_EQ(rows(), each.rows);
        EXPECT_EQ(at("Resultplace1", "username"), each.firstPlace);
        EXPECT_EQ(at("ResultPointsHolder", "text"), "0");
        EXPECT_EQ(phone.object("ResultPointsHolder").interactable(), won);
        EXPECT_EQ(sounds.back(), won ? "sounds/win" : "sounds/lose");
    }
}

// A place's VIP look is its frame and its name's plate, both; the celebration's places show no such look.
TEST_F(ResultsTest, AVipPlayerWearsTheVipLookInTheResults) {
    sitDown({GameName::QORVA, 1});
    table().views().seats.player(kLocalSeat).isVip = true;
    // Switched on beforehand, so the check below proves that the results switch it off for a
    // player who is no VIP.
    phone.object("Resultplace2").child("namebkg").setInteractable(true);
    playFrom(sim::lastTrick({0, 7}, {7, 5}, 0));
    timeUntil([&] { return table().turns().currenturn() == kLocalSeat; });
    ASSERT_TRUE(phone.tap(hand().hands[kLocalSeat].lowest().name()));
    timeUntilShown("endgameview");
    ASSERT_EQ(at("Resultplace1", "username"), "Guest");
    for (const char* part : {"stroke", "namebkg"}) {
        EXPECT_TRUE(phone.object("Resultplace1").child(part).interactable()) << part;
        for (const char* place : {"Resultplace2", "Resultplace3", "Resultplace4"})
            EXPECT_FALSE(phone.object(place).child(part).interactable()) << place << " " << part;
    }
}

TEST_F(ResultsTest, ASeekEndsAnyGameWithFireworksAndACelebration) {
    // The shot is only 1, yet thirteen tricks end the game. From totals of nought they count 13
    // for us, and the other side loses the 7 it bid.
    EXPECT_THAT(finish(25, 1, {}, sim::lastTrick({1, 7}, {12, 0}, 2)), Seconds(4.5));
    EXPECT_THAT(sounds, IsSupersetOf({"sounds/explosion_1", "sounds/explosion_4", "sounds/signature"}));
    EXPECT_EQ(rows(), "+ 13 | + 32 | -7 | -2");
    EXPECT_EQ(at("seek_Resultplace2", "username"), "Computer 3");
    EXPECT_EQ(at("seek_Resultplace2", "userpoints"), "32+");
    EXPECT_EQ(at("seek_Resultplace3", "userpoints"), "2-");

    // The celebration has to be closed before the exit button can be tapped.
    EXPECT_FALSE(phone.tap("exitendgamebtn"));
    ASSERT_TRUE(phone.tap("closeSeekView"));
    ASSERT_TRUE(phone.tap("exitendgamebtn"));
    EXPECT_TRUE(world.runUntil([&] { return phone.in(scenes::kLobby); }));
}

TEST_F(ResultsTest, RestartBeginsAFreshGame) {
    finish(1, 1, {}, sim::lastTrick({0, 7}, {7, 5}, 0));
    ASSERT_TRUE(phone.tap("GameResultRestartGame"));
    ASSERT_TRUE(world.runUntil([&] { return !phone.shows("endgameview"); }));
    EXPECT_EQ(table().state().totals, PerTeam{});
    EXPECT_EQ(hand().stage(), rules::Stage::Bidding);
}

TEST_F(ResultsTest, AnotherHandGoesOnFromTheTotals) {
    finish(5, 5, {0, 9}, sim::lastTrick({0, 7}, {7, 5}, 0));
    // Both are copied before the tap, because the next deal changes the table's own state.
    const PerTeam totals = table().state().totals;
    const Seat opener = hand().auction.opener;
    ASSERT_TRUE(phone.tap("newgamebtn"));
    EXPECT_FALSE(phone.shows("endgameview") || phone.shows("orderview"));
    // The stage alone would not prove a new deal, so the opener must have changed too.
    timeUntil([&] { return hand().stage() == rules::Stage::Bidding && hand().auction.opener != opener; });
    EXPECT_EQ(hand().auction.opener, rules::seatAfter(opener));
    EXPECT_EQ(hand().hands[kLocalSeat].size(), rules::kHandSize);
    EXPECT_EQ(table().state().totals, totals);
    EXPECT_EQ(text("scoretotalteam2"), std::to_string(totals[kThem]));
    EXPECT_TRUE(phone.in(scenes::kTable));
}

}  // namespace
}  // namespace qorva::table
