/*
 * Plays online games on a stored node and checks what a move writes, what the transaction refuses
 * and what the server's judge rejects. StoredGame supplies the cycle: dueMove builds the
 * computer's move from the node as read, write applies it to a copy that replaces the node only
 * when accepted, and the next read parses the result. Tests of rarer states let playUntil reach a
 * stage and then overwrite fields by key. Referee keeps its own hand and totals from the landed
 * moves, so that whole games are compared with the rules applied a second time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/cards.h"
#include "rules/scoring.h"
#include "table/online/stored_game.h"

namespace qorva::table {
namespace {

using namespace rules;
using testing::HasSubstr;
using tree::Value;

// Normalised like the node that StoredGame keeps, so that the two compare equal when they hold the
// same data.
Value json(std::string_view text) {
    return tree::normalised(boost::json::parse(text));
}

// Follows a game from its landed moves alone.
struct Referee {
    // Call it after the write has landed, since a new round takes its hands from the node. A
    // failed ASSERT leaves only this function, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void follow(const Action& move, const StoredGame& game) {
        // Seats are counted in the order of game.ids, whichever device wrote the move, so hand and
        // totals stay in seat 0's view.
        const Seat seat = seatOf(game.ids, move.player.str());
        switch (actionKind(move.type.str())) {
            case ActionKind::PlayOrder:
                ASSERT_EQ(hand.turn(), seat);
                hand.call(seat, move.order == "pass" ? kPass : Call(std::stoi(move.order)));
                break;
            case ActionKind::Cutter: hand.nameTrump(*parseSuit(move.cutter.str())); break;
            case ActionKind::PlayCard:
                ASSERT_TRUE(hand.playable(seat).contains(*parseCard(move.card.str())));
                hand.play(seat, *parseCard(move.card.str()));
                break;
            // Collecting the trick yields its winner, who must be the player that the move names.
            case ActionKind::NewPlay: ASSERT_EQ(hand.collect().seat, seat); break;
            case ActionKind::NewRound:
                // Without a contract everyone has passed, and there is neither a trick to collect
                // nor a score. Otherwise the last trick is still on the table, as no NewPlay
                // follows it, and has to be collected before the hand is scored.
                if (hand.contract) {
                    hand.collect();
                    totals = scoreHand(totals, *hand.contract, hand.tricks);
                }
                // The deal is random and can't be worked out from the move, so it is copied from
                // the node. The opener is the referee's own reckoning: the seat after the last
                // one.
                hand = HandState::dealt(game.rules.gameName, game.read().hand.hands, seatAfter(hand.auction.opener));
                break;
            default: break;
        }
    }

    HandState hand;
    PerTeam totals{};
};

TEST(MoveTransaction, CarriesWholeGamesWhicheverDeviceWritesAndLandsEachMoveOnce) {
    for (const GameRules terms : {GameRules{GameName::QORVA, 1}, GameRules{GameName::QORVA, 5},
                                  GameRules{GameName::QORVA, 6}, GameRules{GameName::TARNEEB, kTarneebHands}}) {
        // The number of shots doubles as the seed, so each variant replays the same game on every
        // run.
        StoredGame game(terms, terms.TOTALSHOTS);
        Referee referee{game.read().hand};
        ASSERT_EQ(findDealFault(referee.hand.hands), DealFault::None);
        while (game.read().due() != Due::Nothing) {
            // Two neighbouring devices build their moves from the same node before either writes.
            // The first lands, and the second must then be refused, even where it chose another
            // card.
            const auto first = static_cast<Seat>(game.random() % kSeatCount);
            const Action move = game.dueMove(first);
            const Action rival = game.dueMove(seatAfter(first));
            ASSERT_EQ(game.write(move, first), "");
            ASSERT_NE(game.write(rival, seatAfter(first)), "") << rival.type;
            ASSERT_NO_FATAL_FAILURE(referee.follow(move, game));

            const GameNode node = game.read();
            // The final write leaves an award in place of a hand to go on with, so only the totals
            // are compared, after the loop.
            if (node.award) break;
            ASSERT_EQ(node.hand.hands, referee.hand.hands);
            ASSERT_EQ(node.hand.trick, referee.hand.trick);
            ASSERT_EQ(node.hand.tricks, referee.hand.tricks);
            ASSERT_EQ(node.scoretotal, referee.totals);
            // While the auction waits to be closed, the node's turn need not match the referee's,
            // so it is left out of the comparison.
            ASSERT_TRUE(node.due() == Due::CloseAuction || node.hand.turn() == referee.hand.turn());
        }
        EXPECT_EQ(game.read().award->totals, referee.totals);
        // Seat 1 counts itself as seat 0, so its own team comes first: totals of 12 and 3 would
        // read as 3 and 12.
        EXPECT_EQ(game.read(1).award->totals, (PerTeam{referee.totals[1], referee.totals[0]}));
        EXPECT_EQ(game.write(Actions(GameNode{}, game.ids).startGame()), "w abort game ended");
    }
}

TEST(MoveTransaction, TheOpeningWriteStartsTheGameOnceAndCountsNoStep) {
    StoredGame game;
    const Action start = game.dueMove();
    // Seat 2 writes, hence the "c" expected below as writter.
    ASSERT_EQ(game.write(start, 2), "");
    EXPECT_EQ(game.at("gamestarted"), "true");
    EXPECT_EQ(game.at("player"), game.at("lastroundstartplayer"));
    EXPECT_EQ(game.at("writter"), "c");
    EXPECT_EQ(game.at("actionId"), 0);
    EXPECT_EQ(game.at("timestamp"), game.now);
    EXPECT_TRUE(game.at("step").is_null());
    EXPECT_EQ(game.write(start), "w abort write gamestarted");

    // An absent node is not refused, but no game is started on it either: null turns into an empty
    // object and nothing more.
    Value unknown;
    EXPECT_EQ(applyMove(unknown, start, {}), std::nullopt);
    EXPECT_EQ(unknown, Value(tree::Object{}));
}

TEST(MoveTransaction, KeepsTheBiddingListsOfEachVariant) {
    // Seat a opens with 9 and b passes. Qorva's passedlist then holds both calls, Tarneeb's only
    // the pass.
    for (const auto& [gameName, passedlist] :
         {std::pair{GameName::QORVA, R"({"a": "9", "b": "pass"})"}, std::pair{GameName::TARNEEB, R"({"b": "pass"})"}}) {
        StoredGame game({gameName});
        game["lastroundstartplayer"] = "a";
        // Seat c is away, so the turn that reaches it is marked for computer "2" and lasts 1,
        // where b, who is present, gets 16.
        game.online[2] = false;
        game.playUntil(Due::Bid);
        game.bid(9);
        EXPECT_TRUE(game.at("computer").is_null());
        EXPECT_EQ(game.at("duration"), 16);
        game.bid(9, true);  // an equal bid is a pass

        EXPECT_EQ(game.at("type"), "playorderb");
        EXPECT_EQ(game.at("passedlist"), json(passedlist));
        EXPECT_EQ(game.at("orderslist"), json(R"({"a": "9"})"));
        EXPECT_EQ(game.at("computer"), "2");
        EXPECT_EQ(game.at("duration"), 1);

        // The 14 counts as c's pass. Then d calls 9: in Qorva d takes the bid over and the auction
        // has no next turn, while in Tarneeb it is a third pass and the turn returns to a.
        game.bid(14);
        game.bid(9);  // only the dealer of qorva may take it over
        EXPECT_EQ(game.at("turn"), gameName == GameName::QORVA ? "no-next-turn" : "a");
        game.playUntil(Due::Trump);
        EXPECT_EQ(game.at("orderselectedplayer"), gameName == GameName::QORVA ? "d" : "a");
        EXPECT_EQ(game.at("orderselected"), "9");
        // Closing the auction clears both lists, so the next hand starts without old calls.
        EXPECT_TRUE(game.at("passedlist").is_null() && game.at("orderslist").is_null());
    }
}

TEST(MoveTransaction, AHandThatAllPassIsDealtAgainForTheNextOpener) {
    StoredGame game;
    game.playUntil(Due::Bid);
    const GameNode before = game.read();
    // bid reads the node afresh each time, so the four passes come from four successive seats.
    for (int seat = 0; seat < kSeatCount; ++seat) game.bid(kPass);
    ASSERT_EQ(game.write(game.dueMove()), "");

    const GameNode after = game.read();
    EXPECT_EQ(after.type, "newround");
    EXPECT_EQ(after.hand.turn(), seatAfter(before.hand.auction.opener));
    EXPECT_EQ(after.hand.auction.seatsOut(), 0);
    EXPECT_NE(after.hand.hands, before.hand.hands);
    EXPECT_FALSE(after.continues(before));
    EXPECT_EQ(after.duration, 18);
    // A hand that all passed is not counted as played.
    EXPECT_EQ(after.shot, 0);
}

TEST(MoveTransaction, NumbersCardsAndRefusesOnesThatDoNotFit) {
    StoredGame game;
    game.playUntil(Due::TrickEnd);
    EXPECT_EQ(game.at("type"), "playcard/0004");
    // The fourth card already credits the trick, and turn names its winner before the trick is
    // cleared away.
    EXPECT_EQ(tree::child(game.at("scorelist"), "score" + std::string(game.at("turn").as_string())), "1");
    game.playUntil(Due::Card);
    EXPECT_EQ(game.at("ActionNo"), "5");

    Action card = game.dueMove();
    ASSERT_EQ(game.write(card), "");
    // The retry names the next step, yet it is refused for its number, which is not above the
    // stored 11.
    ++card.step;
    EXPECT_EQ(game.write(card), "w abort ActionNo (11) < ActionNoServer0 (11)");
    // Each change mends only the fault just named: 12 is above 11, then place2 is free, and what
    // remains is that the card has already left the hand.
    card.type = "playcard/0012";
    EXPECT_THAT(game.write(card), HasSubstr("place1 is taken"));
    card.cardplace = "place2";
    EXPECT_THAT(game.write(card), HasSubstr("does not hold"));
}

TEST(MoveTransaction, AwardsTheGame) {
    struct Case {
        int shots;
        int handsPlayed;
        PerTeam tricks;  // seat a has bid 7
        PerTeam totalsBefore;
        Seat writer;
        const char* coins;
    };
    // The second case has one hand still to play, so nobody is paid. In the third, a and c reach 3
    // + 7 = 10 against 11 and lose. In the fourth, thirteen tricks end the game in hand 2 of 5 and
    // double the 60 coins to 120, in spite of the -20 before.
    for (const Case& test : {
             Case{1, 1, {7, 6}, {0, 0}, 0, R"({"a": 12, "c": 12})"},
             Case{5, 4, {7, 6}, {3, 10}, 0, "null"},
             Case{5, 5, {7, 6}, {3, 11}, 0, R"({"b": 60, "d": 60})"},
             Case{5, 2, {13, 0}, {-20, 0}, 3, R"({"a": 120, "c": 120, "seeked": true})"},
             Case{6, 9, {6, 7}, {-18, 0}, 2, R"({"b": 72, "d": 72})"},
         }) {
        StoredGame game({GameName::QORVA, test.shots});
        game.playUntil(Due::HandEnd);
        const Action end = game.dueMove(test.writer);
        // The computer's own bid and tricks are replaced by the case's, so the result doesn't
        // depend on how the cards fell.
        game["orderselectedplayer"] = "a";
        game["orderselected"] = "7";
        game["waitingshot"] = test.handsPlayed;
        for (const Seat seat : kSeats) {
            // A hand's tricks are stored as text and the running totals as numbers, and both
            // partners carry the same figures.
            game["scorelist"].as_object()["score" + game.ids[seat]] = std::to_string(test.tricks[teamOf(seat)]);
            game["scorelist"].as_object()["scoretotal" + game.ids[seat]] = test.totalsBefore[teamOf(seat)];
        }
        ASSERT_EQ(game.write(end, test.writer), "");
        EXPECT_EQ(game.at("earnedcoinslist"), json(test.coins));
        // The game stops being marked as started exactly when coins are awarded.
        EXPECT_EQ(game.at("gamestarted").is_null(), !game.at("earnedcoinslist").is_null());
        EXPECT_EQ(game.at("shot"), test.handsPlayed);
    }
    // The figures fit shots * (10 * grade + 2): 5 * 99992 = 499960, and at grade 1 a single shot
    // gives 12. A grade that is empty or not a number counts as 0, which leaves 2.
    EXPECT_EQ(getEarnedPoints("9999", 5), 499960);
    EXPECT_EQ(getEarnedPoints("", 1), 2);
    EXPECT_EQ(getEarnedPoints("gold", 1), 2);
}

// What the transaction tells the log: every hand's end, and a seek by the team that took all thirteen tricks, which it
// names as the writer's partnership or the other.
TEST(MoveTransaction, TellsTheLogOfHandEndsAndSeeks) {
    struct Case {
        PerTeam tricks;  // seat a has bid 7
        Seat writer;
        std::vector<std::string> remarks;
    };
    // The longer word is for the writer's own partnership, as when seat 3 writes after b and d
    // took all thirteen; the shorter one is for the other team.
    for (const Case& test : {
             Case{{7, 6}, 0, {"writenewround"}},
             Case{{13, 0}, 0, {"writenewround", "seeeeeeeeeeeeeeeked"}},
             Case{{13, 0}, 1, {"writenewround", "seeeeeeeeeeeeeked"}},
             Case{{0, 13}, 3, {"writenewround", "seeeeeeeeeeeeeeeked"}},
             Case{{0, 13}, 2, {"writenewround", "seeeeeeeeeeeeeked"}},
         }) {
        StoredGame game({GameName::QORVA, 5});
        game.playUntil(Due::HandEnd);
        const Action end = game.dueMove(test.writer);
        game["orderselectedplayer"] = "a";
        game["orderselected"] = "7";
        for (const Seat seat : kSeats) {
            game["scorelist"].as_object()["score" + game.ids[seat]] = std::to_string(test.tricks[teamOf(seat)]);
        }
        std::vector<std::string> heard;
        // applyMove is called directly on a copy, because write offers no way to pass the
        // listener.
        Value node = game.node;
        ASSERT_EQ(applyMove(node, end, game.writerAt(test.writer),
                            [&heard](std::string_view remark) { heard.emplace_back(remark); }),
                  std::nullopt);
        EXPECT_EQ(heard, test.remarks) << test.tricks[0] << " by " << test.writer;
    }

    StoredGame game;
    game.playUntil(Due::Bid);
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string_view remark) { heard.emplace_back(remark); };
    Value node = game.node;
    ASSERT_EQ(applyMove(node, Actions(game.read(), game.ids).bid(kPass, false), game.writerAt(0), hear), std::nullopt);
    EXPECT_TRUE(heard.empty()) << "a bid tells nothing";
    // heard is still empty here, so the last check also shows that a deal after four passes
    // reports no seek.
    for (int seat = 0; seat < kSeatCount; ++seat) game.bid(kPass);
    node = game.node;
    ASSERT_EQ(applyMove(node, game.dueMove(), game.writerAt(0), hear), std::nullopt);
    EXPECT_EQ(heard, std::vector<std::string>{"writenewround"}) << "all passed";
}

// The developer's speed switch gives the next seat one second, present or not.
TEST(MoveTransaction, TheSpeedSwitchGivesOneSecondTurns) {
    StoredGame game;
    game.playUntil(Due::Bid);
    const Action bid = Actions(game.read(), game.ids).bid(kPass, false);
    for (const bool speed : {false, true}) {
        Writer writer = game.writerAt(0);
        writer.speedTestPlayingMode = speed;
        // Each round starts from the same node; on the node that the first bid left, the second
        // would be out of turn.
        Value node = game.node;
        ASSERT_EQ(applyMove(node, bid, writer), std::nullopt);
        EXPECT_EQ(tree::child(node, "duration"), speed ? 1 : 16) << speed;
    }
}

// Whichever device writes the hand's end, and whichever team it plays for.
TEST(MoveTransaction, ATieGoesToTheTeamThatTookMoreTricksInTheLastHand) {
    struct Case {
        int shots;
        const char* bidder;  // who bid 7
        PerTeam tricks;
        PerTeam totalsBefore;
        const char* coins;
    };
    // Bidders who make the contract add their tricks and the others nothing: 3 + 7 = 10 ties with
    // 10. Bidders who fail lose the bid and the others add their tricks: 14 - 7 = 7 ties with 0 +
    // 7.
    for (const Case& test : {
             Case{5, "a", {7, 6}, {3, 10}, R"({"a": 60, "c": 60})"},
             Case{5, "a", {6, 7}, {14, 0}, R"({"b": 60, "d": 60})"},
             Case{5, "b", {5, 8}, {10, 2}, R"({"b": 60, "d": 60})"},
             Case{5, "d", {7, 6}, {0, 14}, R"({"a": 60, "c": 60})"},  // the bidders fail and are caught up
             Case{1, "c", {7, 6}, {0, 7}, R"({"a": 12, "c": 12})"},
             Case{5, "a", {7, 6}, {3, 11}, R"({"b": 60, "d": 60})"},  // not a tie: the higher total wins
         }) {
        for (const Seat writer : kSeats) {
            StoredGame game({GameName::QORVA, test.shots});
            game.playUntil(Due::HandEnd);
            game["orderselectedplayer"] = test.bidder;
            game["orderselected"] = "7";
            game["waitingshot"] = test.shots;
            for (const Seat seat : kSeats) {
                game["scorelist"].as_object()["score" + game.ids[seat]] = std::to_string(test.tricks[teamOf(seat)]);
                game["scorelist"].as_object()["scoretotal" + game.ids[seat]] = test.totalsBefore[teamOf(seat)];
            }
            const Action end = game.dueMove(writer);
            // judge and written work on copies, so the real write below still finds the hand
            // unfinished.
            EXPECT_EQ(game.judge(end, writer, game.now), "") << test.coins << " by " << writer;
            // A tampered app that gives the game to the other team is refused.
            Value forged = game.written(end, writer);
            Value& coins = forged.as_object()["earnedcoinslist"];
            tree::Object swapped;
            // The next seat belongs to the other team, so coins for a and c become coins for b and
            // d with the same amounts.
            for (const tree::Child& seat : tree::children(coins)) {
                swapped[game.ids[rules::seatAfter(*findSeat(game.ids, seat.key))]] = *seat.value;
            }
            coins = std::move(swapped);
            EXPECT_EQ(game.judgeWritten(forged, writer, game.now), "an award or a seek that the tricks do not show")
                << test.coins << " by " << writer;
            ASSERT_EQ(game.write(end, writer), "");
            EXPECT_EQ(game.at("earnedcoinslist"), json(test.coins)) << "by " << writer;
        }
    }
}

TEST(Judge, APersonNamesOnlyATrumpThatTheRuleAllows) {
    // Seat a opens and bids 8 with six diamonds: not enough for a trump of six, as a has not dealt. With no clubs, the
    // computer's correction of a wish for clubs ends on diamonds, but that is no choice of a person's.
    StoredGame game;
    game["lastroundstartplayer"] = "a";
    game.playUntil(Due::Bid);
    // The four lengths add up to a full hand of 13.
    Hands hands{shaped({4, 3, 6, 0})};
    const CardSet rest = CardSet::fullDeck() - hands[0];
    int dealt = 0;
    // The other 39 cards go out in blocks: 0 to 12 to seat 1, 13 to 25 to seat 2 and 26 to 38 to
    // seat 3.
    for (const Card card : rest) hands[1 + dealt++ / kHandSize].add(card);
    // newRound is used only to put the hands into their stored form. They go in before the first
    // bid, so the whole auction is held on them.
    game["handcards"] = Value(Actions(game.read(), game.ids).newRound(hands, 0).handcards);
    for (const Call call : {Call(8), kPass, kPass, kPass}) game.bid(call);
    game.playUntil(Due::Trump);
    // These two checks guard the setup: with another contract or correction, the refusals below
    // would prove something else.
    ASSERT_EQ(game.read().hand.contract, (Contract{0, 8}));
    ASSERT_EQ(chooseTrump(game.read().hand, Suit::Clubs), Suit::Diamonds);

    const GameNode atTrump = game.read();
    const Actions bidder(atTrump, game.ids);
    EXPECT_EQ(game.judge(bidder.trump(Suit::Diamonds, false), 0, game.now), "a trump that the trump rule forbids");
    EXPECT_EQ(game.judge(bidder.trump(Suit::Clubs, false), 0, game.now), "a trump that the trump rule forbids");
    EXPECT_EQ(game.judge(bidder.trump(Suit::Hearts, false), 0, game.now), "");
    EXPECT_EQ(game.judge(bidder.trump(Suit::Spades, false), 0, game.now), "");
}

TEST(GameNode, RefusesANodeThatNoGameCanBePlayedFrom) {
    StoredGame game;
    game.playUntil(Due::TrickEnd);
    const Value sound = game.node;
    // The node has four cards on the table and a trump, which makes some values wrong only here.
    // ActionNo "5" is what the same game stores once the trick is cleared, and a second copy of
    // a's cards for b is readable but deals them twice.
    for (const auto& [path, value] : std::vector<std::pair<std::string, Value>>{
             {"handcards/b", nullptr},
             {"handcards/b", tree::child(game.at("handcards"), "a")},
             {"handcards", "none"},
             {"landcards/place2", "x9/a"},
             {"landcards/place2", "sa/stranger"},
             {"landcards/place1", nullptr},
             {"lastroundstartplayer", "stranger"},
             {"step", "three"},
             {"waitinground", "one"},
             {"ActionNo", "5"},
             {"duration", 1.5},
             {"round", 13},
             {"cutter", "x"},
             {"cutter", nullptr},
             {"orderselected", "14"},
             {"type", 7},
         }) {
        // Starting from the sound node each time leaves one fault per case, so no case can pass
        // because of an earlier one.
        game.node = sound;
        tree::setAt(game.node, path, value);
        EXPECT_THROW(game.read(), UnreadableNode) << path << " = " << value;
    }
}

TEST(GameNode, EndsAGameWhoseServerFiguresAreMissing) {
    StoredGame game;
    game.playUntil(Due::Nothing);
    // Seat a's figure is no number and c and d have none, so these three fall back to 1, while b
    // keeps 30.
    game["earningPoints"] = json(R"({"a": "many", "b": 30})");
    EXPECT_EQ(game.read().award->earningPoints, (PerSeat<int>{1, 30, 1, 1}));
}

}  // namespace
}  // namespace qorva::table
