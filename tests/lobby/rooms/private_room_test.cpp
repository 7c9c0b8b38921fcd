/*
 * Drives simulated phones and a simulated server through private rooms: creating, joining by code
 * or link, reordering seats, starting a game and losing the network. Each test begins with a host
 * phone that already owns a room, whose code the fixture keeps. A step acts on a phone's objects,
 * then world.run or world.runUntil lets time pass for the result to travel. The checks read what a
 * phone shows, the node on the server, or the game at the table. Some tests write to the server or
 * alter a phone's link to stage a state that taps alone would not give.
 */
#include <QLoggingCategory>

#include "harness/hub_steps.h"
#include "lobby/qlogin.h"
#include "lobby/rooms/rooms_fixture.h"
#include "lobby/rooms/seat_record.h"
#include "platform/engine/sprite.h"
#include "records/random_id_generator.h"

namespace qorva::lobby {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Members are initialized in declaration order, so host must stay above code, whose initializer
// uses it.
class PrivateRooms : public RoomsTest {
protected:
    cloud::Snapshot room() { return node("PrivateRooms/" + code); }
    void drag(const std::string& avatar, const std::string& place) {
        world.run(0.5);
        // A fatal assertion in a helper leaves only the helper, so a failed drag marks the test as
        // failed but the calling test still runs on.
        ASSERT_TRUE(host.device().input().drag(host.object(avatar), host.object(place).worldPosition()));
    }
    static bool saysNoSuchRoom(Phone& phone) {
        // The label must be showing before its text counts, and only the start of the message is
        // compared.
        return phone.shows("codeStatuslbl") && phone.object("codeStatuslbl").text().starts_with("عفوا هذة الغرفة");
    }
    std::string sharedLink() {
        press(host, "shareCodeBtn");
        world.run(1);
        // This reads the first share the host ever made, so a second call in one test would return
        // the first link again.
        const std::string text = host.host().shares.at(0).text;
        // The link is whatever follows the first line break. With no line break, find gives npos,
        // npos + 1 wraps to 0, and the whole text comes back.
        return text.substr(text.find('\n') + 1);
    }

    Phone& host = player("Host");
    std::string code = sim::createPrivateRoom(world, host, 1);
    Scope scope{world.clock()};
};

TEST_F(PrivateRooms, FriendsJoinByCodeAndByLinkAndPlayInTheOrderThatTheCreatorGaveThem) {
    Phone& typist = player("Typist");
    // The code is typed in capitals, so this join also requires that letter case does not matter.
    sim::joinPrivateRoom(world, typist, QString::fromStdString(code).toUpper().toStdString());
    Phone& linked = player("Linked");
    linked.host().links.deliver(sharedLink());
    ASSERT_TRUE(comesTo(linked, "privateGameDialogue_Loading_Player"));
    world.run(1);
    EXPECT_FALSE(typist.device().input().drag(typist.object("avatar1_private"), {}));

    // The joining order is Host, Typist, Linked. Moving the last two to places 3 and 4 leaves
    // place 2 empty, and dropping the host's own avatar on a button instead of a place must change
    // nothing.
    drag("avatar2_private", "place3_private");
    drag("avatar3_private", "place4_private");
    drag("avatar1_private", "createGameBtn");
    world.run(1);
    EXPECT_EQ(seatsShown(linked, "private"), (Names{"Host", "", "Typist", "Linked"}));
    EXPECT_EQ(seatsShown(host, "private"), seatsShown(linked, "private"));
    EXPECT_EQ(room().child("creator").text(), idOf(host));

    ASSERT_TRUE(press(host, "createGameBtn"));
    for (Phone* each : {&host, &typist, &linked}) {
        ASSERT_TRUE(reachesTable(*each));
        // The place left empty in the room is taken by a computer in the game, and the others keep
        // their order.
        EXPECT_EQ(seatsOfGame(*each), (Names{"Host", "AI", "Typist", "Linked"}));
        EXPECT_EQ(gameOf(*each).id, gameOf(host).id);
    }
    EXPECT_EQ(gameOf(host).type, "Private");
    EXPECT_EQ(gameOf(host).shots, 1);
}

TEST_F(PrivateRooms, AComputerRollsUntilTheGameIsAnnounced) {
    auto& computer = host.object("avatar2_private").child<Sprite>("userimage");
    // Each call moves the world on by 0.1 seconds and reports whether the picture scrolled
    // meanwhile, so asking also costs time.
    const auto rolls = [&] {
        const double before = computer.scroll();
        world.run(0.1);
        return computer.scroll() != before;
    };
    // The computer is written straight into the server's room. Seat keys count from one and the
    // shown names from zero, so player2 appears at index 1, with avatar number 2.
    world.server().set("QorvaGame/PrivateRooms/" + code + "/player2", setPlayerToDictionary(WaitingPlayer(2)));
    ASSERT_TRUE(world.runUntil([&] { return seatsShown(host, "private")[1] == "AI"; }, 2));
    world.run(0.5);
    EXPECT_EQ(computer.sprite(), "ComputerAvatars/2");
    EXPECT_TRUE(rolls());

    ASSERT_TRUE(press(host, "createGameBtn"));
    // The stored game id marks the moment the host knows of the game. The roll may take a little
    // longer to settle, hence the further 1.2 seconds before it must stand still.
    ASSERT_TRUE(world.runUntil([&] { return host.preferences().hasKey(kCurrentNetworkGameId); }, 10));
    world.run(1.2);
    EXPECT_FALSE(rolls());
    EXPECT_TRUE(reachesTable(host));
}

TEST_F(PrivateRooms, ALinkThatCannotBeAskedForIsCalledOffAndOneThatIsRefusedFails) {
    // A message handler is a plain function pointer, so its lambda can capture nothing. A static
    // local can be used without capture, but it outlives each call and has to be cleared first.
    static QString lines;
    const auto logOf = [&](const std::function<void()>& act) {
        lines.clear();
        QLoggingCategory::setFilterRules("qorva.rooms=true");
        // The handler is global to the process, so the previous one is put back once the action is
        // over.
        const auto before = qInstallMessageHandler([](QtMsgType, const auto&, const QString& line) { lines += line; });
        act();
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules("");
        return lines.toStdString();
    };
    const auto share = [&] {
        press(host, "shareCodeBtn");
        world.run(30);
    };
    world.server().stop();
    world.run(1);
    // With the server stopped the request is canceled, while a running server that refuses gives a
    // failure. The two outcomes are told apart only by these log lines, as neither opens a share.
    EXPECT_THAT(logOf(share), HasSubstr("Short link creation canceled"));
    world.server().start();
    world.run(10);
    // Only a room's code makes a link, so the server refuses one for a label that was tampered with.
    host.object("privateRoomIdLbl").setText("not a code");
    EXPECT_THAT(logOf(share), HasSubstr("Short link creation failed"));
    EXPECT_TRUE(host.host().shares.empty());
}

TEST_F(PrivateRooms, ALinkThatStartsTheAppForTheFirstTimeWaitsForTheSignIn) {
    Phone& newcomer = world.addPhone();
    // The link arrives before the app is launched and is not delivered again, so it has to be kept
    // through the start and the sign-in.
    newcomer.host().links.deliver(sharedLink());
    newcomer.launch();
    world.run(15);
    sim::signInAsGuest(world, newcomer, "Newcomer");
    ASSERT_TRUE(comesTo(newcomer, "privateGameDialogue_Loading_Player"));
    world.run(1);
    EXPECT_EQ(seatsShown(host, "private"), (Names{"Host", "Newcomer", "", ""}));
}

TEST_F(PrivateRooms, ALinkKeepsTheUserInItsOwnRoomAndTakesThemOutOfAnother) {
    const std::string link = sharedLink();
    // A link to the room the host is already in must leave the host there, still able to start the
    // game.
    host.host().links.deliver(link);
    world.run(5);
    EXPECT_TRUE(host.shows("createGameBtn"));

    Phone& other = player("Other");
    const std::string otherCode = sim::createPrivateRoom(world, other);
    other.host().links.deliver(link);
    world.run(5);
    EXPECT_EQ(seatsShown(host, "private"), (Names{"Host", "Other", "", ""}));
    // Following the link takes Other out of a room with nobody else in it, and that room must
    // disappear from the server.
    EXPECT_FALSE(node("PrivateRooms/" + otherCode).exists());

    ASSERT_TRUE(press(host, "createGameBtn") && reachesTable(host));
    EXPECT_EQ(gameOf(host).shots, 1);
}

TEST_F(PrivateRooms, ACopiedCodeIsPastedAndTheRoomOutlastsARestartOfTheServer) {
    Phone& guest = player("Guest");
    ASSERT_TRUE(press(host, "copyCodeBtn"));
    // Each simulated phone has its own clipboard, so the copied code is carried over by hand.
    guest.host().clipboard = host.host().clipboard;
    ASSERT_TRUE(press(guest, "privateButton") && press(guest, "pasteCodeBtn") && press(guest, "enterRoomBtn"));
    ASSERT_TRUE(comesTo(guest, "leaveRoomBtn"));

    world.server().restart();
    world.run(5);
    ASSERT_TRUE(press(host, "createGameBtn") && reachesTable(guest));
    EXPECT_EQ(seatsOfGame(guest), (Names{"Host", "Guest", "AI", "AI"}));
}

TEST_F(PrivateRooms, OfTwoWhoRaceForTheLastSeatOneGetsItAndTheOtherTheAlert) {
    // Host, Second and Third fill three of the four seats, which leaves exactly one to race for.
    for (const char* name : {"Second", "Third"}) sim::joinPrivateRoom(world, player(name), code);
    const std::array racers{&player("Hare"), &player("Hound")};
    for (Phone* each : racers) {
        press(*each, "privateButton");
        each->type("enterCodelbl", code);
    }
    world.run(1);
    // Both taps come with no world.run between them, so neither racer is given a head start here.
    for (Phone* each : racers) ASSERT_TRUE(each->tap("enterRoomBtn"));
    world.run(1);

    const bool hareWon = racers[0]->shows("leaveRoomBtn");
    // The bool serves as an index: if Hare won it is 1 and picks Hound, otherwise it is 0 and
    // picks Hare.
    Phone& loser = *racers[hareWon];
    EXPECT_EQ(seatsShown(host, "private").back(), hareWon ? "Hare" : "Hound");
    EXPECT_THAT(nextAlert(loser), StartsWith(CONNECTION_ERROR + " checkPrivateRoomExist"));
    EXPECT_TRUE(loser.shows("enterRoomBtn"));
}

TEST_F(PrivateRooms, BadCodesAndVanishedRoomsAreToldInTheStatusLine) {
    Phone& guest = player("Guest");
    // Used unchecked in a path, some of these could reach a real node, such as the host's seat
    // under the room, so they must be turned down like an unknown code.
    for (const std::string& bad : {code + " ", "../" + code, code + "/player1", std::string("nosuchroom")}) {
        sim::enterRoomCode(world, guest, bad);
        world.run(0.5);
        EXPECT_TRUE(saysNoSuchRoom(guest)) << bad;
    }

    // The room goes between the check that it exists and the join.
    guest.link().setDelay(0.5);
    sim::enterRoomCode(world, guest, code);
    world.run(1.2);
    ASSERT_TRUE(host.tap("closePrivateDialogue"));
    EXPECT_FALSE(comesTo(guest, "leaveRoomBtn", 6));
    EXPECT_TRUE(saysNoSuchRoom(guest));
    EXPECT_FALSE(room().exists());
}

TEST_F(PrivateRooms, ACreationThatFindsItsCodeTakenSilentlyTriesAnother) {
    Phone& second = player("Second");
    press(second, "privateButton");
    ASSERT_TRUE(press(second, "createRoomBtn"));
    // This is a separate copy of the phone's generator, taken after the button press and before
    // the world runs on. It foretells the codes only while it draws in the same order as the app:
    // the length first, then the characters.
    Random draws = second.device().random();
    const std::string taken = RandomIdGenerator::GetBase36(draws, draws.between(4, 5));
    // The planted room is a copy of the host's, so its creator field later shows whether it was
    // overwritten.
    world.server().set("QorvaGame/PrivateRooms/" + taken, room().value());

    EXPECT_EQ(nextAlert(second, 2), "");
    const std::string got = second.object("privateRoomIdLbl").text();
    // The copy has already produced the taken code, so this second draw is the one the retry
    // should arrive at.
    EXPECT_EQ(got, RandomIdGenerator::GetBase36(draws, draws.between(4, 5)));
    EXPECT_EQ(node("PrivateRooms/" + got + "/creator").text(), idOf(second));
    EXPECT_EQ(node("PrivateRooms/" + taken + "/creator").text(), idOf(host));
}

TEST_F(PrivateRooms, ClosingAtAnyPointOfAJoinLeavesNoSeatBehind) {
    Phone& guest = player("Guest");
    guest.link().setDelay(0.1);
    // The wait grows in steps as long as the link's delay, from 0 to about 1.5 seconds, so the
    // closing tap falls at a different stage of the join each time.
    for (double wait = 0; wait < 1.6; wait += 0.1) {
        sim::enterRoomCode(world, guest, code);
        world.run(wait);
        ASSERT_TRUE(guest.tap("closePrivateDialogue"));
        // Two seconds let late replies arrive, so a seat taken after the closing would be seen,
        // and the next pass starts from a settled room.
        world.run(2);
        EXPECT_FALSE(room().hasChild("player2")) << "closed after " << wait;
        EXPECT_FALSE(guest.shows("leaveRoomBtn"));
    }
}

TEST_F(PrivateRooms, AMemberWhoLostTheSeatWhileAwayTakesOneAgain) {
    Phone& guest = player("Guest");
    sim::joinPrivateRoom(world, guest, code);
    guest.link().cut();
    // The server gives up the seat only some time after the link is cut, so the wait may last up
    // to 600 seconds.
    ASSERT_TRUE(world.runUntil([&] { return !room().hasChild("player2"); }, 600));
    guest.link().restore();
    EXPECT_TRUE(world.runUntil([&] { return room().hasChild("player2"); }));

    // Writing null removes the room, so this time there is no seat to take again and the guest
    // must be told.
    world.server().set("QorvaGame/PrivateRooms/" + code, nullptr);
    EXPECT_TRUE(world.runUntil([&] { return saysNoSuchRoom(guest); }));
}

TEST_F(PrivateRooms, ACreatorWhoNeverHearsOfTheGameIsOfferedItOnceTheNetworkIsBack) {
    host.link().cutAt("\"server\"");
    ASSERT_TRUE(press(host, "createGameBtn"));
    EXPECT_THAT(nextAlert(host, 30), HasSubstr("AddtoWaitinglist For Creating Game"));
    EXPECT_TRUE(host.shows("createRoomBtn"));
    EXPECT_FALSE(host.shows("loadingFramePlay_private"));

    host.link().restore();
    ASSERT_TRUE(comesTo(host, "continueLastGameView"));
    EXPECT_FALSE(host.shows("points"));
    sim::continueLastGame(world, host);
}

TEST_F(PrivateRooms, TheSettingKeepsGuestsFromCreatingRooms) {
    Settings settings;
    settings.set("onlyUserCanCreatePrivateRoomEnabled", "true");
    Phone& guest = player("Guest", settings);
    press(guest, "privateButton");
    std::vector<std::string> heard;
    // Listening starts after privateButton was pressed, which keeps that click out of the count.
    guest.device().audio().started.connect(scope, [&](const std::string& clip, Playback) { heard.push_back(clip); });
    press(guest, "createRoomBtn");
    // The button's own click, then those of the dialog as it closes and of the profile as it opens.
    EXPECT_EQ(std::ranges::count(heard, "sounds/click"), 3);
    EXPECT_THAT(nextAlert(guest), StartsWith("عفوا يجب ان تكون عضو مسجل"));
    EXPECT_TRUE(comesTo(guest, "profileview", 1));
    // The one room left is the host's from the fixture, so the guest created none.
    EXPECT_EQ(node("PrivateRooms").childrenCount(), 1U);
}

TEST_F(PrivateRooms, TheMakerOfARoomIsShownOnTheAddRoomPageToo) {
    Phone& maker = player("Maker");
    sim::openAddRoomPage(world, maker);
    ASSERT_TRUE(press(maker, "close_addroom") && press(maker, "closemyrooms"));
    world.run(1);
    // The name changes after the add room page was opened and closed, so the new name can show
    // there only if it is refreshed later.
    maker.device().stage().controller<qlogin>()->shell().user->username = "Renamed";
    sim::createPrivateRoom(world, maker);
    EXPECT_EQ(maker.object("avatar1_addroom").child("username").text(), "Renamed");
}

}  // namespace
}  // namespace qorva::lobby
