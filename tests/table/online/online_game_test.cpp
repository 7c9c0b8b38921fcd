#include <gmock/gmock.h>

#include "records/consts.h"
#include "records/exit_counter.h"
#include "records/game_hand_off.h"
#include "support/log_lines.h"
#include "table/online/online_table.h"

namespace qorva::table {
namespace {

TEST_F(OnlineTable, StartsAsSoonAsEveryoneIsThere) {
    gather(2);
    party.openTable(phone(0));
    world.run(2.5);
    EXPECT_TRUE(phone(0).shows("waitWord"));
    EXPECT_EQ(party.node().due(), Due::Start);

    party.openTable(phone(1));
    world.run(1.3);
    EXPECT_NE(party.node().due(), Due::Start);
    EXPECT_FALSE(phone(0).shows("waitingOtherPlayersView"));
}

// Seats that the hand-off already shows present need not wait for the first repeat of the check.
TEST_F(OnlineTable, StartsAtOnceWhenTheHandOffShowsEveryoneThere) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        sim::World here;
        sim::Phone& device = here.addPhone();
        const OnlineParty game = OnlineParty::create(here, {&device}, {});
        Game handed = std::get<Game>(readGameRecord(game.get().value()));
        for (Player& player : handed.players) player.online = present;
        handOffGame(device.preferences(), handed);
        device.preferences().setString(kCurrentNetworkGameId, game.id);
        device.preferences().setString(kCurrentNetworkServer, game.server);
        device.open(scenes::kTable);
        here.run(0.9);
        EXPECT_EQ(game.node().due() != Due::Start, present);
    }
}

TEST_F(OnlineTable, ASponsorGetsTheWholeWait) {
    gather(1, {.sponsor = "Qahwa"});
    openTables();
    world.run(3.8);
    EXPECT_TRUE(phone().shows("sponsorView"));
    EXPECT_EQ(party.node().due(), Due::Start);
    world.run(0.5);
    EXPECT_NE(party.node().due(), Due::Start);
}

TEST_F(OnlineTable, StartsWithoutAMissingPlayerOnceTheNetworkIsBack) {
    gather(2);
    world.server().restart();
    phone().link().cut();
    phone().host().reachable = false;
    party.openTable(phone());
    world.run(40);
    EXPECT_TRUE(phone().shows("offlineobj"));

    phone().host().reachable = true;
    phone().link().restore();
    EXPECT_TRUE(world.runUntil([&] { return party.node().step > 0 || party.node().due() == Due::Bid; }, 5));
    world.run(1.1);
    EXPECT_FALSE(phone().shows("offlineobj"));
}

TEST_F(OnlineTable, PlaysTheVariantOfTheRecord) {
    gather(1, {.rules = {GameName::TARNEEB, rules::kTarneebHands}});
    phone().preferences().setString("GameName", "qorva");
    advance([](StoredGame& game) { game["lastroundstartplayer"] = game.ids[0]; });
    openTables();
    ASSERT_TRUE(world.runUntil([&] { return phone().shows("orderview"); }));
    ASSERT_TRUE(phone().tap("order13"));
    ASSERT_TRUE(world.runUntil([&] { return party.node().step == 1; }));
    EXPECT_EQ(party.node().hand.auction.bids[0], 13);
    EXPECT_FALSE(party.get(OnlineParty::kCurrentAction).hasChild("passedlist"));
}

// Each is a state in which no seat has the turn, or nothing but a device's own timer would carry the game on.
TEST_F(OnlineTable, ALoneDeviceThatRejoinsGetsGoingFromAnyState) {
    const auto passAll = [](StoredGame& game) {
        while (game.read().due() == Due::Bid) game.bid(rules::kPass);
    };
    const std::vector<std::function<void(StoredGame&)>> states{
        [](StoredGame& game) { game.playUntil(Due::Bid); },
        passAll,
        [](StoredGame& game) { game.write(game.dueMove()); },
        [](StoredGame& game) { game.playUntil(Due::CloseAuction); },
        [](StoredGame& game) { game.playUntil(Due::TrickEnd); },
        [](StoredGame& game) { game.playUntil(Due::HandEnd); },
        [](StoredGame& game) { game.write(game.dueMove()); },
    };
    gather(1, {.rules = {GameName::QORVA, 5}});
    for (const auto& reach : states) {
        advance(reach);
        const cloud::Value stored = party.get(OnlineParty::kCurrentAction).value();
        const GameNode found = party.node();
        world.run(20);
        openTables();
        EXPECT_TRUE(world.runUntil([&] { return party.node().step > found.step; }, 1.5)) << found.type;
        phone().kill();
        world.run(1);
        party.set(OnlineParty::kCurrentAction, stored);
        phone().switchOn();
    }
}

TEST_F(OnlineTable, AFinishedGameShowsItsResultsAndIsNotStartedAgain) {
    gather(1);
    advance([](StoredGame& game) { game.playUntil(Due::Nothing); });
    party.set(OnlineParty::kCurrentAction + "/earningPoints", nullptr);
    const GameNode finished = party.node();
    openTables();
    world.run(10);

    EXPECT_EQ(party.node(), finished);
    ASSERT_TRUE(phone().shows("endgameview"));
    EXPECT_EQ(sim::readResults(phone()).won, finished.award->winners[0]);
    EXPECT_EQ(sim::readResults(phone()).totals, finished.award->totals);
    EXPECT_EQ(party.scoring().child("ActionNo").integer(), 125);

    const rules::HandState shown = sim::tableOf(phone()).state().hand;
    ASSERT_TRUE(phone().tap("newgamebtn"));
    world.run(5);
    EXPECT_FALSE(phone().shows("endgameview"));
    EXPECT_EQ(party.node(), finished);
    EXPECT_EQ(sim::tableOf(phone()).state().hand.hands, shown.hands);
    ASSERT_TRUE(phone().tap("exitGameBtn"));
    EXPECT_TRUE(world.runUntil([&] { return phone().in(scenes::kLobby); }));
}

TEST_F(OnlineTable, ShowsTheNodeWhicheverMovesItMissed) {
    gather(4, {.rules = {GameName::QORVA, 5}});
    party.openTable(phone());
    world.run(0.5);
    for (const int missed : {3, 4, 2, 7, 1, 13, 5, 41, 2, 70, 9}) {
        advance([missed](StoredGame& game) {
            for (int move = 0; move < missed || !game.read().hand.turn(); ++move) game.write(game.dueMove());
        });
        ASSERT_TRUE(world.runUntil([&] { return inStep(phone()) && sim::tableOf(phone()).turns().currenturn(); }, 3));

        qorvaplay& table = sim::tableOf(phone());
        const GameNode node = party.node();
        EXPECT_EQ(table.state().hand, node.hand);
        EXPECT_NO_THROW(sim::checkCardsShown(table)) << node.type;
        EXPECT_EQ(phone().shows("orderview"), node.due() == Due::Bid && node.hand.turn() == 0);
        EXPECT_EQ(phone().object("scoretotalus").text(), std::to_string(node.scoretotal[0]));
        if (!node.hand.trump) continue;
        EXPECT_THAT(phone().object("cutterselected").sprite(), testing::EndsWith(suitLetter(*node.hand.trump)));
        EXPECT_EQ(phone().object("orderselectedlbl").text(), std::to_string(node.hand.contract->tricks));
    }
}

// A device that opens the table on a trick that it never saw played sees each card played from its seat's hand onto
// its place, in the trick's order, as though it had; a complete trick is then collected.
TEST_F(OnlineTable, CardsOfATrickThatTheDeviceNeverSawAreSeenPlayed) {
    for (const int cards : {2, 4}) {
        SCOPED_TRACE(cards);
        sim::World here;
        sim::Phone& device = here.addPhone();
        const OnlineParty game = OnlineParty::create(here, {&device}, {});
        {
            StoredGame stored(game.get(OnlineParty::kCurrentAction).value(), game.ids, {});
            stored.now = here.clock().unixMillis();
            stored.playUntil(Due::Card);
            for (int card = 0; card < cards; ++card) stored.write(stored.dueMove());
            game.set(OnlineParty::kCurrentAction, stored.node);
        }
        const rules::Trick trick = game.node().hand.trick;
        ASSERT_EQ(trick.size(), cards);
        game.openTable(device);
        ASSERT_TRUE(here.runUntil([&] { return sim::shownNode(device) != nullptr; }));

        PerSeat<Vec2> from{};
        for (const rules::Play& play : trick.plays) {
            SceneObject& card = device.object(play.card.name());
            const SceneObject& spot = device.object("tablecardpos" + seatNumber(play.seat));
            EXPECT_EQ(card.tag(), cards == 4 ? "tablecardsdead" : "tablecards") << play.card.name();
            EXPECT_GT(card.tweens().count(), 0) << play.card.name();
            EXPECT_GT((card.worldPosition() - spot.worldPosition()).length(), 1) << play.card.name();
            from[play.seat] = card.worldPosition();
        }
        // Each card leaves from the side of the table where its seat sits: below, right, above, left.
        Vec2 middle;
        for (const Seat seat : kSeats)
            middle = middle + device.object("tablecardpos" + seatNumber(seat)).worldPosition() * 0.25;
        constexpr PerSeat<Vec2> kSides{Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}};
        for (const rules::Play& play : trick.plays) {
            const Vec2 way = from[play.seat] - middle;
            const Vec2 side = kSides[play.seat];
            EXPECT_GT(way.x * side.x + way.y * side.y, 0.5 * way.length()) << play.card.name();
        }
        here.run(0.45);
        for (const rules::Play& play : trick.plays) {
            const SceneObject& card = device.object(play.card.name());
            const SceneObject& spot = device.object("tablecardpos" + seatNumber(play.seat));
            if (cards == 2) {
                EXPECT_LT((card.worldPosition() - spot.worldPosition()).length(), 0.01) << play.card.name();
            }
        }
        if (cards == 4) {
            ASSERT_TRUE(here.runUntil([&] { return game.node().due() != Due::TrickEnd; }, 3));
            here.run(2);
            const Seat winner = trick.winner(game.node().hand.trump.value()).seat;
            for (const rules::Play& play : trick.plays) {
                EXPECT_EQ(device.object(play.card.name()).tag(), "killedcards" + seatNumber(winner));
            }
        }
    }
}

// The log tells what the transaction found as it stored a hand's end.
TEST_F(OnlineTable, TheWriterLogsWhatTheTransactionTellsOfAHandsEnd) {
    gather(1);
    advance([](StoredGame& game) { game.playUntil(Due::HandEnd); });
    const LogLines log("qorva.online");
    openTables();
    ASSERT_TRUE(world.runUntil([&] { return party.node().due() != Due::HandEnd; }, 5));
    world.run(0.5);
    EXPECT_THAT(log.startingWith("writenewround"), testing::ElementsAre("writenewround"));
    EXPECT_THAT(log.startingWith("success: newround/"), testing::SizeIs(1));
}

TEST_F(OnlineTable, ACardWaitsInTheHandUntilItsMoveHasLanded) {
    gather(2);
    openAtOwnLead();
    const Card card = playableCard();
    SceneObject& object = phone().object(card.name());
    const double restingHeight = object.worldPosition().y;
    phone().link().cut();
    ASSERT_TRUE(phone().tap(card.name()));
    world.run(1.8);
    EXPECT_EQ(object.tag(), "mycards");
    EXPECT_NEAR(object.worldPosition().y, restingHeight + 0.7, 0.01);
    EXPECT_FALSE(phone().shows("pendingView"));
    world.run(0.4);
    EXPECT_TRUE(phone().shows("pendingView"));

    phone().link().restore();
    EXPECT_TRUE(world.runUntil([&] { return object.tag() == "tablecards"; }, 3));
    EXPECT_FALSE(phone().shows("pendingView"));
    EXPECT_FALSE(party.get(OnlineParty::kCurrentAction).hasChild("computer"));
}

// The start is written like any move, and watched for like one: a device whose start goes unanswered reads the node
// again two seconds after writing it.
TEST_F(OnlineTable, AStartThatGoesUnansweredIsWatchedForLikeAMove) {
    gather(2);
    const double opened = world.now();
    party.openTable(phone());
    ASSERT_TRUE(world.runUntil([&] { return inStep(phone()); }));
    phone().link().cut();
    world.run(opened + 6.9 - world.now());
    EXPECT_FALSE(phone().shows("pendingView"));
    world.run(0.3);
    EXPECT_TRUE(phone().shows("pendingView"));

    phone().link().restore();
    EXPECT_TRUE(world.runUntil([&] { return party.node().due() != Due::Start && !phone().shows("pendingView"); }, 3));
}

// A press that begins on a grey card and slides onto a white one plays the white one, which waits, lifted and dimmed
// at its resting size, for its move to land.
TEST_F(OnlineTable, TheCardUnderAHeldPointerIsTheOneSent) {
    gather(2);
    openAtOwnLead();
    const Card white = playableCard();
    const CardSet grey = party.node().hand.hands[0] - party.node().hand.playable(0);
    ASSERT_FALSE(grey.empty());
    Stage& stage = phone().device().stage();
    Input& input = phone().device().input();
    const auto shownAt = [&](Card card) {
        SceneObject& object = phone().object(card.name());
        for (const double across : {0.15, 0.1, 0.5}) {
            const Vec2 point = stage.toWorld(object.mapToScene({object.width() * across, 100}));
            if (input.objectAt(point) == &object) return point;
        }
        ADD_FAILURE() << card.name() << " shows nowhere";
        return Vec2{};
    };
    SceneObject& pressed = phone().object(grey.lowest().name());
    SceneObject& sent = phone().object(white.name());
    const double resting = sent.scale();
    const double restingHeight = sent.worldPosition().y;
    phone().link().cut();

    input.press(pressed, shownAt(grey.lowest()));
    world.step();
    EXPECT_FALSE(pressed.pressed());
    input.move(shownAt(white));
    world.step();
    EXPECT_TRUE(sent.pressed());
    EXPECT_DOUBLE_EQ(sent.scale(), resting * 1.2);
    input.release(shownAt(white));
    world.run(1);
    EXPECT_FALSE(sent.pressed());
    EXPECT_DOUBLE_EQ(sent.scale(), resting);
    EXPECT_NEAR(sent.worldPosition().y, restingHeight + 0.7, 0.01);
    EXPECT_NE(sent.tint(), Qt::white);
    EXPECT_FALSE(sent.interactable());

    phone().link().restore();
    EXPECT_TRUE(world.runUntil([&] { return sent.tag() == "tablecards"; }, 3));
    EXPECT_FALSE(party.node().hand.hands[0].contains(white));
    EXPECT_TRUE(party.node().hand.hands[0].contains(grey.lowest()));
}

TEST_F(OnlineTable, GoesOnOverALinkSlowerThanItsReReading) {
    gather(1);
    openAtOwnLead();
    phone().link().setDelay(1.5);
    EXPECT_TRUE(world.runUntil([&] { return sim::shownNode(phone())->hand.round == 2; }, 120));
}

TEST_F(OnlineTable, TheTurnRunsOnTheServersClock) {
    gather(2);
    phone(1).setClockError(3 * 3600);
    openAtOwnLead();
    const int step = party.node().step;
    phone(0).kill();
    world.run(14);
    EXPECT_EQ(party.node().step, step);
    world.run(1);
    EXPECT_EQ(party.node().step, step + 1);
    EXPECT_FALSE(phone(1).object("online4").interactable());
}

// Nobody presses anything, so the computer makes every bid and names every trump at a time-out. The trump that the
// device proposes, and the one that the server puts in, is what the computer's bids at the bidder's seat left it
// wishing for, in that hand or an earlier one.
TEST_F(OnlineTable, TheComputersTrumpAtATimeOutIsTheWishItsBidsLeftAtTheSeat) {
    gather(1, {.rules = {GameName::QORVA, 5}});
    openTables();
    Scope scope(world.clock());
    rules::TrumpWishes wishes;
    int proposed = 0;
    qorvaplay& table = sim::tableOf(phone());
    table.turns().decided.connect(scope, [&](const Move& move) {
        if (const auto* suit = std::get_if<Suit>(&move.choice)) {
            EXPECT_EQ(*suit, wishes.trumpFor(table.state().hand));
            ++proposed;
        }
    });
    GameNode before = party.node();
    int named = 0;
    ASSERT_TRUE(world.runUntil(
        [&] {
            const GameNode now = party.node();
            if (now.step == before.step) return false;
            EXPECT_EQ(now.step, before.step + 1) << "a move was missed";
            const bool computer = party.get(OnlineParty::kCurrentAction + "/computer").exists();
            if (now.kind == ActionKind::PlayOrder && computer) {
                wishes.note(*before.hand.turn(), rules::chooseorderforplayer(before.hand, *before.hand.turn()));
            }
            if (now.kind == ActionKind::Cutter) {
                EXPECT_TRUE(computer);
                EXPECT_EQ(now.hand.trump, wishes.trumpFor(before.hand)) << "hand " << now.shot;
                ++named;
            }
            before = now;
            return named == 3;
        },
        900));
    EXPECT_GE(proposed, 3);
}

// One label tells the seconds left of whoever's turn it is, as the seat's own label does.
TEST_F(OnlineTable, TheCountdownTellsTheSecondsLeftOfEveryTurn) {
    gather(2);
    openAtOwnLead();
    sim::Phone& me = phone();
    const SceneObject& countdown = me.object("timerlbl");
    ASSERT_TRUE(me.shows("timerlbl"));
    world.run(2.5);
    const int mine = std::stoi(countdown.text());
    EXPECT_THAT(mine, testing::AllOf(testing::Ge(12), testing::Le(14)));
    EXPECT_EQ(countdown.text(), me.object("timer1").text());
    world.run(3);
    EXPECT_EQ(std::stoi(countdown.text()), mine - 3);

    ASSERT_TRUE(me.tap(playableCard().name()));
    ASSERT_TRUE(world.runUntil([&] { return party.node().hand.turn() == 1; }));
    world.run(1.5);
    EXPECT_THAT(std::stoi(countdown.text()), testing::AllOf(testing::Ge(13), testing::Le(15)));
    EXPECT_EQ(countdown.text(), me.object("timer2").text());
}

TEST_F(OnlineTable, ASleeperGetsShortTurnsUntilTheyWake) {
    gather(2);
    openAtOwnLead();
    const sim::Person other(world, phone(1), {.dozes = 0});
    const auto nextOwnTurnTime = [&] {
        world.runUntil([&] { return party.node().hand.turn() != 0; });
        world.runUntil([&] { return party.node().hand.turn() == 0; });
        return party.node().duration;
    };
    EXPECT_EQ(nextOwnTurnTime(), 1);
    world.runUntil([&] { return party.node().hand.turn() == 1; });
    ASSERT_TRUE(phone(0).tap("sleepobj"));
    EXPECT_EQ(nextOwnTurnTime(), 16);
}

TEST_F(OnlineTable, ABidderWhomAnotherDeviceHasJustMarkedAwayStillGetsAFullTurn) {
    gather(1);
    openAtOwnLead(Due::Trump);
    phone().link().setDelay(0.2);
    party.set("onlinestatus/players/" + party.ids[0], false);
    world.run(0.35);
    ASSERT_TRUE(phone().tap("spadeicon") || phone().tap("hearticon") || phone().tap("clubsicon"));
    ASSERT_TRUE(world.runUntil([&] { return party.node().due() == Due::Card; }, 2));
    EXPECT_EQ(party.node().duration, 16);
}

// After a card toward a seat that is away, a computer's here, the ring lasts a thousandth of a second, and the server
// takes the computer's card at once.
TEST_F(OnlineTable, TheComputersCardFollowsACardTowardAnAwaySeatAtOnce) {
    gather(1);
    openAtOwnLead();
    ASSERT_TRUE(phone().tap(playableCard().name()));
    ASSERT_TRUE(world.runUntil([&] { return party.node().hand.trick.plays.size() == 1; }, 2));
    const GameNode own = party.node();
    ASSERT_EQ(own.duration, 1);
    ASSERT_TRUE(world.runUntil([&] { return party.node().hand.trick.plays.size() == 2; }, 2));
    EXPECT_LT(party.node().timestamp - own.timestamp, 300);
    EXPECT_TRUE(world.server().refusedWrites().byRule().empty());
}

// A whole turn: the player's countdown brings up the sleep overlay, which writes them away, with a second left; the
// ring ends half a second later, and the computer's move for them lands then.
TEST_F(OnlineTable, AWholeTurnsSleepViewComesBeforeItsRingEndsHalfASecondEarly) {
    gather(1);
    openAtOwnLead();
    const GameNode lead = party.node();
    const auto runTo = [&](double seconds) {
        world.run((static_cast<double>(lead.timestamp - world.clock().unixMillis()) + seconds * 1000) / 1000);
    };
    const auto ownFlag = [&] { return party.get("onlinestatus/players/" + party.ids[0]).value(); };
    runTo(13.9);
    EXPECT_FALSE(phone().shows("sleepobj"));
    EXPECT_EQ(ownFlag(), true);
    runTo(14.2);
    EXPECT_TRUE(phone().shows("sleepobj"));
    EXPECT_EQ(ownFlag(), false);
    runTo(15.4);
    EXPECT_EQ(party.node().step, lead.step);
    runTo(15.7);
    EXPECT_EQ(party.node().step, lead.step + 1);
    EXPECT_TRUE(party.get(OnlineParty::kCurrentAction).hasChild("computer"));
    EXPECT_TRUE(world.server().refusedWrites().byRule().empty());
}

// The map shows the player present while the overlay is up: the table leaves it so. Away is written as the overlay
// comes up, and nowhere else.
TEST_F(OnlineTable, AnAsleepPlayerShownPresentIsLeftSo) {
    gather(1);
    openAtOwnLead();
    const std::string own = "onlinestatus/players/" + party.ids[0];
    ASSERT_TRUE(world.runUntil([&] { return phone().shows("sleepobj") && party.get(own).value() == false; }, 16));
    party.set(own, true);
    world.run(1);
    EXPECT_EQ(party.get(own).value(), true);
    EXPECT_TRUE(phone().shows("sleepobj"));
}

// Seat 0's link is cut at its lead, and another device plays its card when its time is up. Every device that shows it
// present marks it away, not only the writer. Back, and awake again, the seat writes itself present.
TEST_F(OnlineTable, EveryDeviceMarksASeatAwayThatAnotherDeviceMovedFor) {
    gather(3);
    openAtOwnLead();
    const std::string flag = "onlinestatus/players/" + party.ids[0];
    ASSERT_EQ(party.get(flag).value(), true);
    const int step = party.node().step;
    phone(0).link().cut();
    phone(2).link().setDelay(0.3);
    ASSERT_TRUE(world.runUntil([&] { return party.node().step > step; }, 17));
    ASSERT_EQ(party.node().writter, party.ids[1]);
    // The writer's mark is lost with its link; the third device's is not.
    phone(1).link().cut();
    EXPECT_TRUE(world.runUntil([&] { return party.get(flag).value() == false; }, 2));

    phone(0).link().restore();
    phone(1).link().restore();
    ASSERT_TRUE(world.runUntil([&] { return inStep(phone(0)); }, 5));
    ASSERT_TRUE(phone(0).tap("sleepobj"));
    EXPECT_TRUE(world.runUntil([&] { return party.get(flag).value() == true; }, 5));
    world.run(2);
    EXPECT_EQ(party.get(flag).value(), true);
}

// Seat 0 leads, and its player's device writes itself present just as a second lands for them: the server had them
// away. The links' delays decide who hears what first.
class AReturningLead : public OnlineTable {
protected:
    void landASecond(double ownDelay, double otherDelay) {
        gather(2);
        openAtOwnLead();
        phone(0).link().setDelay(ownDelay);
        phone(1).link().setDelay(otherDelay);
        party.set("onlinestatus/players/" + party.ids[0], false);
        advance([](StoredGame& game) {
            game.node.as_object()["duration"] = 1;
            game.node.as_object()["timestamp"] = game.now;
        });
        step = party.node().step;
    }

    bool pendingWithin(double seconds) {
        return world.runUntil([&] { return phone(0).shows("pendingView") || phone(1).shows("pendingView"); }, seconds);
    }

    int step = 0;
};

// A second that landed for a player who is present again is a stale figure: the server judges that turn by the game's
// whole time, and so does every table, the other one from when it hears of the return in the middle of the second.
// The player's own does not fall asleep over it, nobody plays for them, and no table takes the move for lost.
TEST_F(AReturningLead, KeepsTheWholeTurnThatLandedAsASecond) {
    landASecond(0.25, 0);
    EXPECT_FALSE(pendingWithin(5));
    EXPECT_EQ(party.node().step, step);
    EXPECT_FALSE(phone(0).object("sleepobj").active());
    EXPECT_EQ(party.get("onlinestatus/players/" + party.ids[0]).value(), true);
    // When the whole turn is over, the computer plays it: nothing else stops the game.
    EXPECT_TRUE(world.runUntil([&] { return party.node().step > step; }, 13));
}

// The other table's computer move crosses the return on the way, and the server refuses it. That table reads the node
// again a second later, without taking the move for lost, and the player keeps the turn.
TEST_F(AReturningLead, ACrossingComputersMoveIsRefusedAndTheNodeReadAgain) {
    landASecond(0.4, 0.3);
    EXPECT_FALSE(pendingWithin(5));
    EXPECT_EQ(party.node().step, step);
    EXPECT_THAT(world.server().refusedWrites().byRule(),
                testing::Contains(testing::Key(testing::HasSubstr("before the seat's time is up"))));
}

TEST_F(OnlineTable, ALeaverIsCountedOnceReplacedAndCharged) {
    gather(2);
    openAtOwnLead();
    ASSERT_TRUE(phone(1).tap("exitGameBtn"));
    EXPECT_FALSE(phone(1).shows("points")) << "no figure before the record is read";
    ASSERT_TRUE(world.runUntil([&] { return phone(1).shows("points"); }, 2));
    EXPECT_THAT(phone(1).object("sureExitView").child("points").text(), testing::HasSubstr("٤٠"));
    phone(1).tap("sureExitGameBtn");
    phone(1).tap("sureExitGameBtn");
    ASSERT_TRUE(world.runUntil([&] { return phone(1).in(scenes::kLobby); }));
    EXPECT_EQ(ExitCounter(phone(1).device()).getPlayerExitTimes(), 1);
    EXPECT_FALSE(phone(1).preferences().hasKey(kCurrentNetworkGameId));
    EXPECT_EQ(phone(0).object("player2name").text(), "AI");

    ASSERT_TRUE(phone(0).tap(playableCard().name()));
    ASSERT_TRUE(world.runUntil([&] { return party.node().hand.turn() == 1; }));
    EXPECT_EQ(party.node().duration, 1);

    advance([](StoredGame& game) { game.playUntil(Due::Nothing); });
    ASSERT_TRUE(world.runUntil([&] { return party.scoring().exists(); }));
    const cloud::Snapshot points = party.scoring().child("Points");
    EXPECT_EQ(points.childrenCount(), 2);
    EXPECT_EQ(points.child(party.ids[1]).integer(), -40);
    EXPECT_EQ(points.child(party.ids[0]).integer(), party.node().award->winners[0] ? 20 : -10);
}

TEST_F(OnlineTable, TheScoringRecordIsWrittenWhenTheLinkIsBack) {
    gather(1);
    openAtOwnLead();
    advance([](StoredGame& game) { game.playUntil(Due::Nothing); });
    world.run(0.1);
    phone().link().cut();
    world.run(100);
    EXPECT_TRUE(phone().shows("endgameview"));
    EXPECT_FALSE(party.scoring().exists());
    phone().link().restore();
    EXPECT_TRUE(world.runUntil([&] { return party.scoring().exists(); }, 10));
}

TEST_F(OnlineTable, ANodeThatCannotBeReadIsNotAppliedAndLeftWhenItStaysSo) {
    gather(1);
    openAtOwnLead();
    const std::string hand = OnlineParty::kCurrentAction + "/handcards/" + party.ids[2];
    const cloud::Value cards = party.get(hand).value();
    party.set(hand, nullptr);
    world.run(5);
    EXPECT_NO_THROW(sim::checkCardsShown(sim::tableOf(phone())));
    party.set(hand, cards);
    world.run(7);
    EXPECT_FALSE(party.get("exitedPlayers").exists());

    party.set(hand, nullptr);
    EXPECT_TRUE(world.runUntil([&] { return phone().preferences().getInt(kGameIsNotAvailable) == 1; }, 11));
    EXPECT_TRUE(world.runUntil([&] { return phone().in(scenes::kLobby); }, 5));
    // Leaving a game that could not be read was not the player's choice.
    world.run(2);
    EXPECT_FALSE(party.get("exitedPlayers").exists());
    EXPECT_FALSE(phone().preferences().hasKey(Consts::PLAYER_EXIT_TIMES_COUNT));
}

// Moves that are there but are not a map are a node that cannot be read, not a game that has gone.
TEST_F(OnlineTable, MovesThatAreNotAMapAreWaitedForAndThenLeftWithoutALeave) {
    gather(2);
    openAtOwnLead();
    party.set("actions", "lost");
    world.run(9);
    EXPECT_TRUE(phone(0).in(scenes::kTable));
    EXPECT_FALSE(phone(0).preferences().hasKey(kGameIsNotAvailable));

    const auto allAre = [&](const std::function<bool(sim::Phone&)>& holds) {
        return std::ranges::all_of(world.phones(), holds);
    };
    ASSERT_TRUE(world.runUntil(
        [&] { return allAre([](sim::Phone& each) { return each.preferences().getInt(kGameIsNotAvailable) == 1; }); },
        2));
    ASSERT_TRUE(world.runUntil([&] { return allAre([](sim::Phone& each) { return each.in(scenes::kLobby); }); }, 5));
    EXPECT_TRUE(allAre([](sim::Phone& each) {
        return each.object("alertView").child("text").text() == "عفوا هذا الجيم غير متوفر الان";
    }));
    world.run(2);
    EXPECT_FALSE(party.get("exitedPlayers").exists());
    EXPECT_TRUE(allAre([](sim::Phone& each) { return !each.preferences().hasKey(Consts::PLAYER_EXIT_TIMES_COUNT); }));
}

// The leave into a game that is gone lands nowhere, so the server counts none, and the device warns from its count.
TEST_F(OnlineTable, AVanishedGameIsLeftAtOnce) {
    gather(1);
    openAtOwnLead();
    party.set("", nullptr);
    EXPECT_TRUE(world.runUntil([&] { return phone().preferences().getInt(kGameIsNotAvailable) == 1; }, 1));
    EXPECT_TRUE(world.runUntil([&] { return phone().in(scenes::kLobby); }, 5));
    world.run(1);
    EXPECT_FALSE(world.server().get("Users/" + party.ids[0] + "/exits").exists());
    EXPECT_TRUE(ExitCounter(phone().device()).isExitTimeIntervalPassed());
}

TEST_F(OnlineTable, MaintenanceEndsTheTableAndCountsAsALeave) {
    gather(1);
    openAtOwnLead();
    world.server().set("Maintance/active", true);
    EXPECT_TRUE(world.runUntil([&] { return phone().in(scenes::kLobby); }, 5));
    EXPECT_EQ(party.get("exitedPlayers/" + party.ids[0]).integer(), 1);
}

}  // namespace
}  // namespace qorva::table
