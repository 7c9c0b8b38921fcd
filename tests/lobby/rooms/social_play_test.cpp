/*
 * Plays social games from the request to the table and checks that failures on the way leave
 * nothing behind. A request goes through the waiting players to a room, told under RoomsPending,
 * and from there to a game, told under GamesPending; tests step in between by cutting or delaying
 * the link, stopping the server or rewriting its nodes. The later tests start from a game whose
 * app was killed, and follow how it is offered, continued, abandoned or forgotten. What the phone
 * remembers and what the server records are checked apart, since a failure must not count as a
 * leave.
 */
#include "lobby/rooms/rooms_fixture.h"
#include "records/exit_counter.h"

namespace qorva::lobby {
namespace {

using testing::StartsWith;

class SocialGames : public RoomsTest {
protected:
    // Signs in while the fixture is being built, before SetUp or a test body runs. That works
    // because the world belongs to the base class and so exists already.
    Phone& me = player("Me");
};

TEST_F(SocialGames, ALonePlayerGetsComputersAfterHalfAMinute) {
    sim::askForSocialGame(world, me, 6);
    // The two runs straddle the half minute: at 29 seconds the seats are still free, at 31 the
    // computers have them.
    world.run(29);
    EXPECT_EQ(seatsShown(me, "social"), (Names{"Me", "", "", ""}));
    world.run(2);
    EXPECT_EQ(seatsShown(me, "social"), (Names{"Me", "AI", "AI", "AI"}));
    // Seated by now: the dialog may be closed, but the game is not left.
    EXPECT_FALSE(me.tap("exitRoomButton"));
    // The exit button has to be refused before this tap, as a game that has its players can no
    // longer be left from the waiting room.
    ASSERT_TRUE(me.tap("closeSocialDialogue"));
    world.run(0.5);
    EXPECT_FALSE(me.shows("SocialGameDialogue"));

    ASSERT_TRUE(reachesTable(me));
    EXPECT_EQ(gameOf(me).shots, 6);
    EXPECT_EQ(me.preferences().getInt("social"), 1);
    EXPECT_EQ(gameOf(me).id, me.preferences().getString("lastgameid"));
}

TEST_F(SocialGames, FourWhoStayPlayAtOnceAndALeaverIsNotAmongThem) {
    Phone& leaver = player("Leaver");
    const std::array others{&player("B"), &player("C"), &player("D")};
    sim::askForSocialGame(world, leaver);
    world.run(1);
    sim::askForSocialGame(world, me);
    world.run(1);
    EXPECT_EQ(seatsShown(me, "social"), (Names{"Leaver", "Me", "", ""}));
    // The leaver goes before the others ask, so its seat is free again and Me, B, C and D make
    // four. The table then has to come within reachesTable's 10 seconds, too soon for the
    // half-minute wait for computers to explain it.
    ASSERT_TRUE(leaver.tap("exitRoomButton"));
    for (Phone* each : others) sim::askForSocialGame(world, *each);

    ASSERT_TRUE(reachesTable(me));
    EXPECT_EQ(seatsOfGame(me), (Names{"Me", "B", "C", "D"}));
    EXPECT_TRUE(leaver.in(scenes::kLobby));
}

// The room's own node tells the rest once a room is named: a later word under RoomsPending moves nobody.
TEST_F(SocialGames, TheFirstRoomNamedIsTheOneWatched) {
    sim::askForSocialGame(world, me);
    const std::string pending = "RoomsPending/" + idOf(me);
    ASSERT_TRUE(world.runUntil([&] { return node(pending).exists(); }, 5));
    world.run(1);
    // Makes sure the phone is already watching its first room. Without this, the false word below
    // could be the first one it hears, and the test would prove nothing.
    ASSERT_EQ(seatsShown(me, "social"), (Names{"Me", "", "", ""}));

    const std::string other = "kOtherRoomOfTwentyCh";
    const tree::Object stranger{{"playerName", "Stranger"},
                                {"playerId", "stranger"},
                                {"playerPhoto", ""},
                                {"isComputer", false},
                                {"isVip", false}};
    // The other room is made complete and readable before the pending node points to it. If the
    // phone did follow the new word, two seats named Stranger would show.
    world.server().set(
        "QorvaGame/SocialRooms/" + other,
        cloud::Value(tree::Object{{"Full_Grade_shots", "full"}, {"players", boost::json::array{stranger, stranger}}}));
    world.server().set("QorvaGame/" + pending + "/roomId", cloud::Value(other));
    world.run(2);
    EXPECT_EQ(seatsShown(me, "social"), (Names{"Me", "", "", ""}));
}

TEST_F(SocialGames, ClosingAtAnyPointOfARequestLeavesNoSeatBehind) {
    me.link().setDelay(0.1);
    // The wait grows by the same 0.1 seconds that the link delays, so the close falls before,
    // between and after the messages of a request.
    for (double wait = 0; wait < 2.2; wait += 0.1) {
        ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn"));
        world.run(wait);
        ASSERT_TRUE(me.tap("closeSocialDialogue"));
        world.run(2);
        EXPECT_FALSE(node("SocialRooms").exists()) << "closed after " << wait;
    }
    // Forty seconds outlast the wait for computers, so a request that had survived one of the
    // closes would have become a game by now.
    EXPECT_FALSE(reachesTable(me, 40));
}

TEST_F(SocialGames, ANetworkThatDropsAtAnyPointEndsInTheAlertAndTheNextRequestWorks) {
    me.link().setDelay(0.1);
    ASSERT_TRUE(press(me, "socialButton"));
    // The dialog stays open through all the passes, which is why each one presses only the play
    // button. The waits place the cut at different stages of the request, up to 5 seconds in, when
    // the player sits in a room.
    for (const double wait : {0.0, 0.7, 0.95, 1.2, 1.45, 5.0}) {
        ASSERT_TRUE(press(me, "playSocialBtn"));
        world.run(wait);
        me.link().cut();
        EXPECT_THAT(nextAlert(me, 55), StartsWith(CONNECTION_ERROR)) << "cut after " << wait;
        EXPECT_FALSE(me.shows("loadingFramePlay_social") || me.shows("SocialGameDialogue_Loading"));
        me.link().restore();
        // The server may learn of the loss late, so the room is given time to go after the link is
        // back and before the next pass asks again.
        world.run(15);
        EXPECT_FALSE(node("SocialRooms").exists()) << "cut after " << wait;
    }
    // A request left over from any of the cuts would get in the way of this one, which has to run
    // its whole course to the table.
    sim::askForSocialGame(world, me);
    EXPECT_TRUE(reachesTable(me, 40));
}

TEST_F(SocialGames, AnExitThatComesAfterTheRoomClosedEndsInTheOfferToContinue) {
    sim::askForSocialGame(world, me);
    // The delay starts after the request, so that only the news of the game is late. The server's
    // node exists while the phone still shows the waiting room, and the exit tapped in that second
    // arrives when the room has already closed.
    me.link().setDelay(1);
    ASSERT_TRUE(world.runUntil([&] { return node("GamesPending/" + idOf(me)).exists(); }));
    ASSERT_TRUE(me.tap("exitRoomButton"));
    EXPECT_TRUE(comesTo(me, "continueLastGameView"));
}

TEST_F(SocialGames, AGameAnnouncedInAFormThisAppCannotReadAsksForAnUpdateThatMayWait) {
    sim::askForSocialGame(world, me);
    world.run(2);
    // Only roomId is written, with plain text in it, whereas the other tests also find a server
    // tag in the node of a real game.
    world.server().set(Consts::gameNameSuffix + "GamesPending/" + idOf(me) + "/roomId", "newer");
    ASSERT_TRUE(comesTo(me, "needUpdateView", 5));
    // There are two update views. The one expected here can be hidden, so the player gets back to
    // the lobby; the other must stay away.
    EXPECT_FALSE(me.shows("AppNeedsUpdateView"));
    ASSERT_TRUE(press(me, "updateNowBtn") && press(me, "hideUpdateScreen"));
    EXPECT_THAT(me.host().openedUrls.at(0), StartsWith("market://"));
    EXPECT_FALSE(me.shows("needUpdateView"));
}

TEST_F(SocialGames, AnAnnouncedGameThatIsNotWholeEndsTheRequestWithoutALeave) {
    // Three seats, or a seat that does not say whether it is a VIP's, which the waiting room shows.
    for (const char* cut : {"players/3", "players/2/isVip"}) {
        // The cut is a C string, so it is compared through std::string, by content and not by
        // address. The second pass takes a fresh player, whom the first failure cannot have
        // touched.
        Phone& asker = cut == std::string("players/3") ? me : player("Other");
        sim::askForSocialGame(world, asker);
        // Holds the announcement back for a second, which leaves time to damage the record before
        // the phone reads it.
        asker.link().setDelay(1);
        const std::string pending = "GamesPending/" + idOf(asker);
        ASSERT_TRUE(world.runUntil([&] { return node(pending).exists(); }, 40));
        // A game lives on the server named in its pending node. Reads and writes of the game have
        // to pass that tag, while the pending node itself is reached without one.
        const std::string server = node(pending).child(Consts::SERVER_TAG).text();
        const std::string game = "QorvaGame/Games/" + node(pending).child("roomId").text();
        // Writing null removes the node: "players/3" takes away the fourth seat, "players/2/isVip"
        // one field of the third.
        world.server().set(game + "/" + cut, nullptr, server);

        EXPECT_THAT(nextAlert(asker, 10),
                    testing::AllOf(StartsWith(CONNECTION_ERROR), testing::HasSubstr("getGameDataById")))
            << cut;
        world.run(2);
        // A request that ends cleanly leaves no table, no remembered game, no exit in the game's
        // record and no exit counted on the phone.
        EXPECT_FALSE(asker.in(scenes::kTable)) << cut;
        EXPECT_FALSE(asker.preferences().hasKey(kCurrentNetworkGameId)) << cut;
        EXPECT_FALSE(world.server().get(game + "/exitedPlayers", server).exists()) << cut;
        EXPECT_FALSE(asker.preferences().hasKey(Consts::PLAYER_EXIT_TIMES_COUNT)) << cut;
    }
}

TEST_F(SocialGames, TheGameIsRememberedByTheIdInItsRecord) {
    sim::askForSocialGame(world, me);
    me.link().setDelay(1);
    const std::string pending = "GamesPending/" + idOf(me);
    ASSERT_TRUE(world.runUntil([&] { return node(pending).exists(); }, 40));
    const std::string server = node(pending).child(Consts::SERVER_TAG).text();
    // The key in the tree and the id inside the record now differ, so the preference shows which
    // of them the phone went by. The link's delay keeps the phone from reading the record before
    // this write.
    world.server().set("QorvaGame/Games/" + node(pending).child("roomId").text() + "/id", "renamed", server);
    EXPECT_TRUE(world.runUntil([&] { return me.preferences().getString(kCurrentNetworkGameId) == "renamed"; }, 10));
    EXPECT_EQ(me.preferences().getString(kCurrentNetworkServer), server);
}

TEST_F(SocialGames, TarneebIsAskedForAsSuchAndTheWaitOutlastsAnOutageOfTheServer) {
    me.preferences().setString("GameName", "tarneeb");
    // The lobby is opened anew so that it starts with the game name just stored.
    me.open(scenes::kLobby);
    world.run(1);
    sim::askForSocialGame(world, me);
    world.run(2);
    // The server goes down two seconds into the wait and stays away for fifteen. The phone has to
    // keep its request through that and reach the table within thirty seconds of the return.
    world.server().stop();
    world.run(15);
    world.server().start();
    ASSERT_TRUE(reachesTable(me, 30));
    EXPECT_EQ(gameOf(me).shots, 9000);
}

TEST_F(SocialGames, NothingIsAskedForWhileOfflineOrUnderMaintenance) {
    me.host().reachable = false;
    // The phone notices a lost network within about a second, so the tap on play must come after
    // that.
    world.run(1.1);
    // Pressing hideNoInternet doubles as a check: it can succeed only if the offline page came up
    // in answer to the play button.
    ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn") && press(me, "hideNoInternet"));
    me.host().reachable = true;
    world.server().set("Maintance/active", true);
    world.run(15);
    // The maintenance notice has to be closed first, as it lies over the lobby. Play is then
    // pressed with the network back, so maintenance alone must hold the request.
    ASSERT_TRUE(press(me, "closenotificationview") && press(me, "playSocialBtn"));
    EXPECT_FALSE(comesTo(me, "SocialGameDialogue_Loading", 5));
}

TEST_F(SocialGames, TheStakeIsLimitedByTheGrade) {
    world.server().set("Users/" + idOf(me) + "/grade", 4);
    const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5);
    // The stake starts at 0 and goes up by one a press. For a player of grade 4, stake 1 is
    // allowed and stake 2 turns the button grey, and a further increase is refused. One decrease
    // leads back to 1, the grade found in the game at the end.
    ASSERT_TRUE(press(me, "socialButton") && press(me, "increasecoins"));
    EXPECT_EQ(me.object("playSocialBtn").tint(), QColor(Qt::white));
    ASSERT_TRUE(press(me, "increasecoins"));
    // The colour follows the stake on the world's next step, not within the tap.
    world.step();
    EXPECT_EQ(me.object("playSocialBtn").tint(), grey);
    EXPECT_FALSE(me.tap("increasecoins"));
    // The grey button takes the tap and does nothing with it.
    ASSERT_TRUE(me.tap("playSocialBtn"));
    world.run(1);
    EXPECT_FALSE(me.shows("SocialGameDialogue_Loading") || node("WaitingPlayers").exists());
    ASSERT_TRUE(press(me, "decreasecoins"));
    world.step();
    EXPECT_EQ(me.object("playSocialBtn").tint(), QColor(Qt::white));
    sim::askForSocialGame(world, me);
    ASSERT_TRUE(reachesTable(me, 40));
    EXPECT_EQ(gameOf(me).grade, 1);
}

TEST_F(SocialGames, ABannedPlayerWatchesTheCountdownAndMayAskWhenItEnds) {
    // The ban is the server's, in the user's record; the device follows it.
    const std::int64_t now = me.device().clock().unixMillis();
    // The countdown runs to banEnds, whatever banMinutes says. The ban ends in 180 seconds and the
    // two runs take 0.5 + 89.5, so about 90 remain; counted from the five minutes it would be 210.
    // The tolerance of 1 covers the time spent on the presses.
    world.server().set("Users/" + idOf(me) + "/exits",
                       cloud::Value(tree::Object{{"count", 3}, {"banMinutes", 5}, {"banEnds", now + 180'000}}));
    world.run(0.5);
    ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn"));
    world.run(89.5);
    EXPECT_NEAR(std::stoi(me.object("timerWaitLastGameEnd").text()), 90, 1);
    EXPECT_FALSE(node("SocialRooms").exists());
    // Together with the 90 seconds before, this passes the 180 of the ban by one.
    world.run(91);
    EXPECT_FALSE(me.shows("waitLastGameEndView"));
    sim::askForSocialGame(world, me);
}

TEST_F(SocialGames, AGameAnnouncedAsTheAppWasKilledIsOfferedWhenItReopens) {
    sim::askForSocialGame(world, me);
    world.run(5);
    me.link().cutAt("games");
    // Waiting for the cut ties the kill to the moment of the announcement, not to a guessed time.
    // Until the link is restored, the reopened app cannot hear of the game either.
    ASSERT_TRUE(world.runUntil([&] { return me.link().isCut(); }));
    reopen(me);
    me.link().restore();
    sim::continueLastGame(world, me);
}

// The player asks again while the server is down, and that request fails too: the missed game is still the one
// offered, once the server is back, whether the request ran out of time or was closed.
TEST_F(SocialGames, AGameMissedAsTheAppWasKilledIsOfferedAfterARequestThatFailedWithTheServerDown) {
    sim::askForSocialGame(world, me);
    world.run(5);
    me.link().cutAt("games");
    ASSERT_TRUE(world.runUntil([&] { return me.link().isCut(); }));
    // Stopped before the app reopens, so that the launch has no chance to find the game and offer
    // it at once.
    world.server().stop();
    reopen(me);
    me.link().restore();
    world.run(3);

    ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn"));
    // The first request is left to run out of time; the second, below, is closed by hand after two
    // seconds. Neither may wipe out what the phone knows of the missed game.
    EXPECT_THAT(nextAlert(me, 40), StartsWith(CONNECTION_ERROR));
    ASSERT_TRUE(press(me, "playSocialBtn"));
    world.run(2);
    ASSERT_TRUE(press(me, "closeSocialDialogue"));
    world.run(5);
    EXPECT_FALSE(me.shows("continueLastGameView"));

    world.server().start();
    ASSERT_TRUE(comesTo(me, "continueLastGameView"));
    // Read before the game is continued, so the comparison below is with the game that was
    // offered.
    const std::string missed = me.preferences().getString(kCurrentNetworkGameId);
    sim::continueLastGame(world, me);
    EXPECT_EQ(gameOf(me).id, missed);
    // The two failed requests must not have led to a second game once the server was back.
    EXPECT_EQ(world.server().get("QorvaGame/RunningGames").childrenCount(), 1);
}

// The player closes the dialog, but a request of theirs whose answer was lost still stands: the app watches for its
// game. The link dies silently, and meanwhile the server seats the player and gives the empty seats to computers.
// The app learns of the game once the link is back.
TEST_F(SocialGames, AGameMadeWhileTheWatchingAppCouldNotHearTheServerIsOffered) {
    sim::askForSocialGame(world, me);
    world.run(2);
    // Which of the two buttons can be tapped depends on how far the request has come, and either
    // one closes the dialog.
    ASSERT_TRUE(me.tap("exitRoomButton") || me.tap("closeSocialDialogue"));
    world.run(3);
    me.link().cut();
    // Stands for the request whose answer was lost. It is written straight to the server because
    // the phone's link is already cut.
    const tree::Object request{{"playerId", idOf(me)}, {"selectedGrade", 0}, {"selectedShots", 1}};
    world.server().set("QorvaGame/WaitingPlayers/kLostAnswer1", cloud::Value(request));
    ASSERT_TRUE(world.runUntil([&] { return node("RoomsPending/" + idOf(me)).exists(); }, 5));
    tree::Object fill = request;
    // The second request is a copy of the first that also names the room to fill. The room is
    // known only after the server has seated the player, hence the wait above.
    fill["fillRoomId"] = node("RoomsPending/" + idOf(me)).child("roomId").text();
    world.server().set("QorvaGame/WaitingPlayers/kLostAnswer2", cloud::Value(fill));
    const std::string pending = "GamesPending/" + idOf(me);
    // Computers come once the player has sat in the room for its wait.
    ASSERT_TRUE(world.runUntil([&] { return node(pending).exists(); }, 35));
    // The game goes on for a while unheard, so the phone must learn of it from the state it finds
    // on return.
    world.run(25);
    me.link().restore();
    ASSERT_TRUE(comesTo(me, "continueLastGameView"));
    sim::continueLastGame(world, me);
    EXPECT_EQ(gameOf(me).id.str(), node(pending).child("roomId").text());
}

// Nobody seats the player after the request was closed: the watch for its game ends, and with it the claim that
// the next request would lead into that game.
TEST_F(SocialGames, TheWatchForAMissedGameEndsWhenNoneCame) {
    sim::askForSocialGame(world, me);
    world.run(5);
    ASSERT_TRUE(me.tap("exitRoomButton") || me.tap("closeSocialDialogue"));
    reopen(me);
    // The mark has to outlive the kill and still be there after 5 seconds, but be gone after 40
    // more. Both halves matter: dropped at once, it would miss a late game; kept for good, it
    // would mislead the next request.
    world.run(5);
    EXPECT_TRUE(me.preferences().hasKey("expectingGame"));
    world.run(40);
    EXPECT_FALSE(me.preferences().hasKey("expectingGame"));
    EXPECT_FALSE(node("GamesPending/" + idOf(me)).exists());
    EXPECT_FALSE(me.shows("continueLastGameView"));
}

// The app was killed at the table of a social game.
class UnfinishedGame : public SocialGames {
protected:
    // Leaves each test in a reopened lobby, with the game unfinished on the server and remembered
    // on the phone. The copy in game is taken at the table, before the kill, and later offers are
    // compared with it.
    void SetUp() override {
        sim::askForSocialGame(world, me);
        ASSERT_TRUE(reachesTable(me, 40));
        game = gameOf(me);
        reopen(me);
    }

    std::string path() const { return "QorvaGame/Games/" + game.id.str(); }
    // A leave can show in three places, which the tests check apart: the phone's memory of the
    // game, the exits in the user's record, and the player's entry in the game's own record. The
    // last one is read from the server that holds the game.
    bool remembered() { return me.preferences().hasKey(kCurrentNetworkGameId); }
    bool leaveCounted() { return world.server().get("Users/" + idOf(me) + "/exits").exists(); }
    cloud::Snapshot ownExit() { return world.server().get(path() + "/exitedPlayers/" + idOf(me), game.server); }

    Game game;
};

TEST_F(UnfinishedGame, IsContinuedAlsoAfterTheNetworkFailedOnTheWay) {
    me.link().cut();
    // The app has reopened without a link, so the offer can come only after the restore. The
    // second cut, below, then strikes between the offer and its acceptance.
    world.run(25);
    me.link().restore();
    ASSERT_TRUE(comesTo(me, "continueLastGameView"));
    me.link().cut();
    ASSERT_TRUE(press(me, "continueLastGameBtn"));
    EXPECT_THAT(nextAlert(me, 20), StartsWith(CONNECTION_ERROR));
    // After the alert the lobby must be usable again, and the failed attempt must not have used up
    // the offer.
    EXPECT_TRUE(press(me, "singleButton"));
    me.link().restore();

    sim::continueLastGame(world, me);
    EXPECT_EQ(gameOf(me).id, game.id);
    EXPECT_FALSE(world.server().get(path() + "/exitedPlayers", game.server).exists());
}

TEST_F(UnfinishedGame, IsOfferedWhenTheServerIsBackAlsoAfterARequestFailedMeanwhile) {
    // SetUp has already reopened the app once with the server up. This second launch finds it
    // down, so the offer has to wait for its return.
    world.server().stop();
    reopen(me);
    world.run(5);
    ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn"));
    EXPECT_THAT(nextAlert(me, 40), StartsWith(CONNECTION_ERROR));
    ASSERT_TRUE(press(me, "closeSocialDialogue"));

    world.server().start();
    ASSERT_TRUE(comesTo(me, "continueLastGameView"));
    sim::continueLastGame(world, me);
    EXPECT_EQ(gameOf(me).id, game.id);
}

TEST_F(UnfinishedGame, IsStillOfferedAfterItsTableWasRestarted) {
    sim::continueLastGame(world, me);
    // R reloads the scene. The remembered game must survive a restart of its table, or the next
    // launch would have nothing to offer.
    me.device().input().pressKey(Key::R);
    world.run(5);
    reopen(me);
    EXPECT_TRUE(comesTo(me, "continueLastGameView"));
}

TEST_F(UnfinishedGame, IsAbandonedAsALeaveAndNotOfferedAgain) {
    ASSERT_TRUE(comesTo(me, "points"));
    // The text warns that leaving the session costs 40 points.
    EXPECT_EQ(me.object("points").text(), "ستخسر ٤٠ نقطة فى حالة خروجك من الجلسة");
    ASSERT_TRUE(press(me, "exitLastGameBtn"));
    // The leave is marked with 1 under the player's id in the game's record. It is awaited before
    // the app is killed again, as a kill could otherwise overtake the write.
    EXPECT_TRUE(world.runUntil(
        [&] { return world.server().get(path() + "/exitedPlayers/" + idOf(me), game.server).integer() == 1; }, 2));
    reopen(me);
    EXPECT_FALSE(comesTo(me, "continueLastGameView", 5));
}

// The app no longer knows of the game, as on another phone of the account or after its data was cleared. Asking for
// another game brings the offer of this one at once, without the alert; it is continued or abandoned as at the start.
TEST_F(UnfinishedGame, ThatTheAppForgotIsOfferedWhenItsPlayerAsksForAnother) {
    // Continuing comes first because it leaves the game alive for the second pass, which forgets
    // it again. Abandoning ends the game and so has to come last.
    for (const char* choice : {"continueLastGameBtn", "exitLastGameBtn"}) {
        SCOPED_TRACE(choice);
        me.preferences().deleteKey(kCurrentNetworkGameId);
        me.preferences().deleteKey(kCurrentNetworkServer);
        reopen(me);
        ASSERT_FALSE(comesTo(me, "continueLastGameView", 3));
        ASSERT_TRUE(press(me, "socialButton") && press(me, "playSocialBtn"));
        ASSERT_TRUE(comesTo(me, "continueLastGameView", 3));
        // The request itself brings the lost id back into the preferences, and no room is opened
        // for it.
        EXPECT_EQ(me.preferences().getString(kCurrentNetworkGameId), game.id.str());
        EXPECT_FALSE(me.shows("SocialGameDialogue_Loading"));
        EXPECT_FALSE(node("SocialRooms").exists());
        EXPECT_EQ(nextAlert(me, 1), "");
        if (choice == std::string("continueLastGameBtn")) {
            sim::continueLastGame(world, me);
            EXPECT_EQ(gameOf(me).id, game.id);
            continue;
        }
        ASSERT_TRUE(press(me, choice));
        // The next request waits until the server has counted the leave; asked earlier, it could
        // be answered with the old game again.
        ASSERT_TRUE(world.runUntil([&] { return leaveCounted(); }, 2));
        sim::askForSocialGame(world, me);
        ASSERT_TRUE(reachesTable(me, 40));
        EXPECT_NE(gameOf(me).id, game.id);
    }
}

TEST_F(UnfinishedGame, IsForgottenWhenItIsGone) {
    world.server().set(path(), nullptr, game.server);
    EXPECT_FALSE(comesTo(me, "continueLastGameView", 5));
    EXPECT_FALSE(remembered());
}

TEST_F(UnfinishedGame, ThatGoesWhileItIsOfferedEndsInTheAlertAsALeave) {
    ASSERT_TRUE(comesTo(me, "continueLastGameView"));
    // The record goes after the offer and before the tap, so the failure meets the player who
    // accepts. Removed before the offer, it would be dropped silently, as in the test above.
    world.server().set(path(), nullptr, game.server);
    ASSERT_TRUE(press(me, "continueLastGameBtn"));
    EXPECT_EQ(nextAlert(me), "عفوا هذا الجيم غير متوفر الان");
    EXPECT_FALSE(remembered());
    // Nobody is charged for a game that is gone, and so the server counts no leave.
    world.run(1);
    EXPECT_FALSE(leaveCounted());
    EXPECT_TRUE(press(me, "socialButton"));
}

// A record that is there but is not a whole game sends the player back as a vanished one does, at no cost.
TEST_F(UnfinishedGame, ThatCannotBeReadWhenContinuedEndsInTheAlertWithoutALeave) {
    const std::vector<std::pair<std::string, cloud::Value>> faults{
        {"/players/3", nullptr},                    // three seats
        {"/actions/current action/turn", nullptr},  // a required field missing
        {"/players/1/playerId", nullptr},           // a seat without its player
    };
    for (const auto& [part, value] : faults) {
        SCOPED_TRACE(part);
        // Kept so that each pass breaks one part of an otherwise whole record, and no fault adds
        // to the one before.
        const cloud::Value whole = world.server().get(path(), game.server).value();
        reopen(me);
        ASSERT_TRUE(comesTo(me, "continueLastGameView"));
        // Damaged only once the offer is on screen; the app must discover the fault on continuing.
        world.server().set(path() + part, value, game.server);
        ASSERT_TRUE(press(me, "continueLastGameBtn"));
        EXPECT_EQ(nextAlert(me), "عفوا هذا الجيم غير متوفر الان");
        EXPECT_FALSE(remembered());
        world.run(2);
        EXPECT_FALSE(me.shows("continueLastGameView"));
        EXPECT_FALSE(me.in(scenes::kTable));
        EXPECT_FALSE(ownExit().exists());
        EXPECT_FALSE(leaveCounted());

        world.server().set(path(), whole, game.server);
        // The failure made the phone forget the game, so both keys are put back with the record.
        // Otherwise the next pass would reopen to no offer.
        me.preferences().setString(kCurrentNetworkGameId, game.id.str());
        me.preferences().setString(kCurrentNetworkServer, game.server.str());
    }
}

}  // namespace
}  // namespace qorva::lobby
