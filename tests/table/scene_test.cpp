/*
 * Checks the table scene as a player meets it: what it reads from the preferences, its buttons,
 * the shared picture, the cards in the hand and on the felt, and the seats of an online game.
 * Input goes in as taps, held pointers, keys or window events, and the world's clock is then moved
 * on by frames or by fractions of a second. What follows is read from the objects' scales, places,
 * sprites and texts, and from the moves the fixture gathers. Times matter in many tests, since a
 * check made too early or too late meets a card that is still moving or already collected.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <set>

#include "platform/engine/display.h"

#include "records/consts.h"
#include "records/game_hand_off.h"
#include "records/q_serializer.h"
#include "support/log_lines.h"
#include "table/at_the_table.h"

namespace qorva::table {
namespace {

using namespace testing;

using SceneTest = AtTheTable;

TEST_F(SceneTest, ReadsTheGameFromThePreferences) {
    Preferences& preferences = phone.preferences();
    EXPECT_EQ(TableState::load(preferences).rules.wingamevalue(), 25);
    preferences.setString("GameName", "");
    preferences.setInt("TotalShots", 3);
    // A user record that cannot be read must not stop the loading; the player is then called
    // Guest.
    preferences.setString(qSerializer::kMyUser, "not a record");
    const TableState state = TableState::load(preferences);
    EXPECT_EQ(state.rules.wingamevalue(), 31);
    EXPECT_EQ(state.rules.scoringSystem(), ScoringSystem::ONE);
    EXPECT_EQ(state.user.username, "Guest");
}

TEST_F(SceneTest, ShowsTheChosenBackgroundOrTheUsualOne) {
    sitDown();
    EXPECT_EQ(phone.object("PlayBackgroundObj").sprite(), "PlayBackgrounds/5") << "nothing chosen yet";
    // A choice that names no background, here a path leading out of the folder, falls back to
    // number 5. The player sits down again for each choice, as the table picks its background when
    // it is set up.
    for (const auto& [chosen, shown] : {std::pair{"2", "PlayBackgrounds/2"}, {"../cards/sa", "PlayBackgrounds/5"}}) {
        phone.preferences().setString("PlayBackground", chosen);
        sitDown();
        EXPECT_EQ(phone.object("PlayBackgroundObj").sprite(), shown);
    }
}

TEST_F(SceneTest, TheSoundButtonSwitchesAndRemembers) {
    // Any stored number has to be coped with: 5 starts the table silent, the first tap brings the
    // sound on, and after the second tap 1 is stored, not the old 5.
    phone.preferences().setInt("soundEnabled", 5);
    sitDown();
    EXPECT_TRUE(phone.device().audio().paused());
    phone.tap("soundButton");
    EXPECT_FALSE(phone.device().audio().paused());
    EXPECT_EQ(phone.object("soundButton").sprite(), "icons/sound_on");
    phone.tap("soundButton");
    EXPECT_EQ(phone.preferences().getInt("soundEnabled"), 1);
}

TEST_F(SceneTest, OnlyTheFirstRestartOrLeaveCounts) {
    sitDown();
    phone.preferences().setString(kCurrentNetworkGameId, "old");
    std::vector<std::string> opened;
    // Connected after the player sits down, so the list starts with the first restart.
    phone.device().stage().sceneOpened.connect(scope, [&](const std::string& name) { opened.push_back(name); });

    // The restart is asked for one frame before the exit button is tapped. The first scene in the
    // list is therefore the table, and the tap adds no lobby.
    input().pressKey(Key::R);
    world.step();
    phone.tap("exitGameBtn");
    world.run(3);
    EXPECT_FALSE(phone.preferences().hasKey(kCurrentNetworkGameId));
    // Three fingers on the screen restart the table as well, which gives the second entry in the
    // list.
    input().setTouchCount(3);
    world.step();
    input().setTouchCount(0);
    world.run(3);
    // Escape asks the host to quit but does not use up the one restart or leave, so the tap after
    // it still opens the lobby.
    input().pressKey(Key::Escape);
    phone.tap("exitGameBtn");
    world.run(3);
    EXPECT_THAT(opened, ElementsAre(scenes::kTable, scenes::kTable, scenes::kLobby));
    EXPECT_TRUE(phone.host().quitRequested);
}

TEST_F(SceneTest, SharesAStripOfTheScreen) {
    QImage screen(1920, 1080, QImage::Format_ARGB32);
    screen.fill(Qt::black);
    // The strip keeps the full width and 864 of the 1080 rows. Row 1079 - 135 = 944 becomes its
    // last row, 863, so it begins at row 81: 81 rows are cut off above and 135 below.
    screen.setPixelColor(0, 1079 - 135, Qt::red);
    const QImage strip = sharedStrip(screen);
    EXPECT_EQ(strip.size(), QSize(1920, 864));
    EXPECT_EQ(strip.pixelColor(0, 863), Qt::red);
    EXPECT_FALSE(strip.hasAlphaChannel());

    sitDown();
    const LogLines log("qorva.table");
    phone.tap("shareScoreBtn");
    world.run(0.1);
    ASSERT_THAT(phone.host().shares, SizeIs(1));
    EXPECT_EQ(phone.host().shares[0].picture.filename(), "sharedimg.png");
    EXPECT_FALSE(QImage(phone.host().shares[0].picture.c_str()).isNull());

    // A share that is cancelled only tells the log so; the table plays on.
    phone.host().shareResult = ShareResult::NotShared;
    // A copy of the whole hand, to show that a cancelled share changes nothing in the game.
    const rules::HandState before = hand();
    phone.tap("shareScoreBtn");
    world.run(0.1);
    EXPECT_THAT(phone.host().shares, SizeIs(2));
    EXPECT_THAT(log.startingWith("Share result: "),
                ElementsAre("Share result: Shared, selected app: Messages", "Share result: NotShared, selected app: "));
    EXPECT_EQ(hand(), before);
    EXPECT_FALSE(phone.shows("endgameview"));
}

TEST_F(SceneTest, TheHandIsSortedAndEveryCardStaysInReachWhenTheWindowChanges) {
    sitDown();
    auto position = wonAuction(8, Suit::Spades);
    // Without the three the hand holds 12 cards, so there are 11 gaps between them. They spread
    // from 0.1 to 0.9 of the window's width: the first card stands at 0.1, the second at 0.1 + 0.8
    // / 11, about 0.173, and the twelfth at 0.9, at each window size.
    position.hands[kLocalSeat].remove({Suit::Spades, 3});
    playFrom(position);
    for (const QSize window : {QSize(1024, 768), QSize(2400, 1080), QSize(640, 360)}) {
        Stage& stage = phone.device().stage();
        stage.resize(window);
        for (int i = 0; const char* name : {"sa", "sk", "s10", "s7", "hq", "hj", "h9", "h4", "cj", "dk", "d8", "d2"}) {
            const SceneObject& card = phone.object(name);
            EXPECT_NEAR(stage.toWindow(card.worldPosition()).x() / window.width(), 0.1 + i++ * 0.8 / 11, 1e-6) << name;
            // The right place is not enough: some point of the card must also be free for a press,
            // though its neighbours overlap it.
            EXPECT_TRUE(input().reach(card)) << name;
        }
    }
}

// The fan of the sample hand, left to right, once spades are trumps and the player is to open with one:
// sa sk s10 s7 s3 are white, hq hj h9 h4 cj dk d8 d2 grey. Each card covers the right part of the one before.
class HeldCards : public SceneTest {
protected:
    SceneObject& card(const char* name) { return phone.object(name); }

    // A point where the card shows, and not its right-hand neighbour.
    Vec2 shownAt(const char* name) {
        SceneObject& object = card(name);
        // The layout is settled first, so that the points are taken from where the card now lies.
        // Points near the left edge are tried before the middle, as the next card covers the right
        // part, and a point counts only if the input finds this very card there.
        phone.device().stage().settleLayout();
        for (const double across : {0.15, 0.1, 0.5}) {
            const Vec2 point = phone.device().stage().toWorld(object.mapToScene({object.width() * across, 100}));
            if (input().objectAt(point) == &object) return point;
        }
        // The test is marked as failed here, but it runs on with the point {0, 0}.
        ADD_FAILURE() << name << " shows nowhere";
        return {};
    }

    // What a person sees of the card while the pointer is held: how much it has grown, and whether it is marked.
    std::pair<double, bool> looks(const char* name) {
        const SceneObject& object = card(name);
        // The scale is measured against the card's own place in the hand, so the answer does not
        // depend on the window or the deal. At a place of scale 0.78 a card at 0.936 has grown by
        // 1.2.
        return {object.scale() / table().views().cards[*rules::parseCard(name)].place()->scale(), object.pressed()};
    }

    // The cards that the player's own hand has played.
    std::vector<Card> played() {
        std::vector<Card> cards;
        for (const Move& move : moves) {
            const auto* each = std::get_if<Card>(&move.choice);
            // Calls and other choices are passed over, and so are cards that the computer played
            // for the local seat.
            if (each && move.seat == kLocalSeat && !move.computer) cards.push_back(*each);
        }
        return cards;
    }

    static constexpr std::pair<double, bool> kGrown{1.2, true}, kResting{1, false};
};

TEST_F(HeldCards, TheCardUnderTheHeldPointerGrowsAndIsPlayedOnRelease) {
    // Only the card under the pointer at the end counts. Pressing sk and sliding over s10 to sa
    // plays the ace; a slide from the grey hq to s3 plays the three; one from s3 to hq plays
    // nothing, unless it comes back to s3.
    const struct {
        const char* pressed;
        std::vector<const char*> path;
        const char* played;  // or null
    } slides[] = {
        {"sk", {}, "sk"},           {"sk", {"s10"}, "s10"},        {"sk", {"s10", "sa"}, "sa"},
        {"hq", {"s3"}, "s3"},       {"hq", {"hj", "h9"}, nullptr}, {"s3", {"hq"}, nullptr},
        {"s3", {"hq", "s3"}, "s3"},
    };
    for (const auto& [pressed, path, expected] : slides) {
        // Each slide gets a new table with the same hand, so the moves looked at below hold this
        // slide's card or none.
        sitDownTo(wonAuction(8, Suit::Spades));
        ASSERT_EQ(table().turns().currenturn(), kLocalSeat);
        const std::string trace = std::string(pressed) + " then " + testing::PrintToString(path);
        // A white card is one that may be played now, which the scene expresses by making it
        // interactable.
        const auto white = [&](const char* name) { return card(name).interactable(); };

        input().press(card(pressed), shownAt(pressed));
        world.step();
        EXPECT_EQ(looks(pressed), white(pressed) ? kGrown : kResting) << trace;
        const char* under = pressed;
        for (const char* next : path) {
            input().move(shownAt(next));
            // A tenth of a second is enough for the card just left to shrink back and for the next
            // one to grow.
            world.run(0.1);
            EXPECT_EQ(looks(under), kResting) << trace << ": " << under << " once left";
            EXPECT_EQ(looks(next), white(next) ? kGrown : kResting) << trace << ": " << next;
            under = next;
        }
        input().release(shownAt(under));
        world.step();
        EXPECT_EQ(played(), expected ? std::vector{*rules::parseCard(expected)} : std::vector<Card>()) << trace;
        // A card that was played is on its way to the felt and has no resting look in the hand to
        // compare with.
        if (!expected) {
            EXPECT_EQ(looks(under), kResting) << trace;
        }
    }
}

// Through the window, as a mouse or a finger would: the press lands on the felt above the hand, where nothing takes
// it, and slides down onto a card.
TEST_F(HeldCards, APressOnTheFeltTakesTheWhiteCardItSlidesOnto) {
    for (const auto& [onto, plays] : {std::pair{"sk", true}, {"hq", false}}) {
        sitDownTo(wonAuction(8, Suit::Spades));
        Stage& stage = phone.device().stage();
        Display window(stage, {1920, 1080});
        window.show();
        // The window's pending events are handled before the first mouse event is sent to it.
        QCoreApplication::processEvents();
        const auto send = [&](QEvent::Type type, Vec2 at, Qt::MouseButtons buttons) {
            const QPointF point = stage.toWindow(at);
            // Qt names the button that caused an event apart from the buttons still down. A move
            // is caused by none while the left one stays down, and after a release none is left in
            // the second set.
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, point, point, button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        };
        const Vec2 card = shownAt(onto);
        const Vec2 felt = card + Vec2{0, 3};
        ASSERT_EQ(input().objectAt(felt), nullptr) << "nothing takes a press there";

        send(QEvent::MouseButtonPress, felt, Qt::LeftButton);
        world.step();
        // The press alone, above the hand, must leave the card as it was; only the slide onto it
        // counts.
        EXPECT_EQ(looks(onto), kResting) << onto;
        send(QEvent::MouseMove, card, Qt::LeftButton);
        world.run(0.1);
        EXPECT_EQ(looks(onto), plays ? kGrown : kResting) << onto;
        send(QEvent::MouseButtonRelease, card, Qt::NoButton);
        world.step();
        EXPECT_EQ(played(), plays ? std::vector{*rules::parseCard(onto)} : std::vector<Card>()) << onto;
        if (!plays) {
            EXPECT_EQ(looks(onto), kResting) << onto;
        }
    }
}

TEST_F(HeldCards, AFingerHeldOnAGreyCardPlaysItOnceItTurnsWhite) {
    sitDownTo(wonAuction(8, Suit::Spades));
    // The ace of trumps wins, so the player leads the next trick too, and may do so with any card.
    ASSERT_TRUE(phone.tap("sa"));
    // The trick is still being played after half a second, so the queen of hearts is grey when the
    // finger goes down on it.
    world.run(0.5);
    ASSERT_FALSE(card("hq").interactable());
    const Vec2 onQueen = shownAt("hq");
    input().press(card("hq"), onQueen);
    world.run(0.2);
    EXPECT_EQ(looks("hq"), kResting);

    timeUntil([&] { return card("hq").interactable(); });
    EXPECT_EQ(hand().tricks[kUs], 1);
    // The pointer has not moved since the press. One frame after the card turns white it must have
    // grown, without a new press or move.
    world.step();
    EXPECT_EQ(looks("hq"), kGrown);
    input().release(onQueen);
    // No frame passes between the release and this check, so the release itself has to play the
    // card.
    EXPECT_THAT(played(), ElementsAre(*rules::parseCard("sa"), *rules::parseCard("hq")));
}

// A counter stands at a third of the size of the card it is on, and at most at 0.483.
TEST_F(SceneTest, TheSuitCountersGrowWithTheirCards) {
    sitDown();
    const auto counterScales = [&] {
        // A set holds equal scales once, and rounding to six places keeps tiny differences from
        // counting as two. A single element therefore means that all the counters shown have the
        // same size.
        std::set<double> scales;
        for (const char* name : {"spadecounter", "heartcounter", "diamondcounter", "clubscounter"}) {
            if (phone.shows(name)) scales.insert(std::round(phone.object(name).scale() * 1e6) / 1e6);
        }
        return scales;
    };
    ASSERT_TRUE(world.runUntil([&] { return !counterScales().empty(); }));
    EXPECT_THAT(counterScales(), ElementsAre(DoubleNear(0.78 * 0.322, 1e-6)));
    // At a card scale of 1.5 the counter just reaches the limit, 1.5 * 0.322 = 0.483. At 2 it
    // would be 0.644 and is held at 0.483.
    for (const auto& [cardScale, counterScale] : {std::pair{1.0, 0.322}, {1.5, 0.483}, {2.0, 0.483}}) {
        for (SceneObject* slot : phone.device().stage().scene()->findWithTag("mycardsholder"))
            slot->setScale(cardScale);
        // The cards take over their slots' new scale without a motion, so the counters can be read
        // straight away.
        table().views().hand.arrangeAtOnce();
        EXPECT_THAT(counterScales(), ElementsAre(DoubleNear(counterScale, 1e-6))) << cardScale;
    }
}

// A card that leaves the hand has the counts told anew, and hides a counter whose value the scene set to its rank.
TEST_F(SceneTest, ACardThatLeavesTheHandCountsTheSuitsAgain) {
    sitDownTo(wonAuction(8, Suit::Spades));
    SceneObject& spades = phone.object("spadecounter");
    SceneObject& hearts = phone.object("heartcounter");
    spades.set("value", 14);
    // Both counters are switched on by hand, so that the hidden one can only have been hidden by
    // the ace's leaving.
    for (SceneObject* counter : {&spades, &hearts}) counter->setActive(true);
    ASSERT_TRUE(phone.tap("sa"));
    EXPECT_FALSE(spades.active());
    EXPECT_TRUE(hearts.active());
    // In the order spades, hearts, diamonds, clubs: five spades less the ace leave 4, then 4
    // hearts, 3 diamonds and 1 club. The hidden spade counter has its text renewed all the same.
    EXPECT_EQ(spades.text() + hearts.text() + text("diamondcounter") + text("clubscounter"), "4431");
}

TEST_F(SceneTest, TheLastTrickGrowsWhileItIsHeld) {
    sitDown();
    table().views().lastTrick.showLastRoundCards(true);
    SceneObject& panel = phone.object("lastroundcardobj");
    input().press(panel, input().reach(panel).value());
    world.run(0.3);
    EXPECT_DOUBLE_EQ(panel.scale(), 2);
    // Cancelling ends the hold without a release, and the panel must still go back to its usual
    // 0.9.
    input().cancel();
    world.run(0.2);
    EXPECT_DOUBLE_EQ(panel.scale(), 0.9);
}

// The list beside the table is open from the start; its toggle slides the trick's places aside and back, and the cards
// that lie on them go along: those put down at once, those nudged by a later card, and one that lands meanwhile.
TEST_F(SceneTest, TheChatListToggleSlidesTheTrickAndItsCards) {
    rules::HandState position = sim::sampleDeal(GameName::QORVA, 1);
    for (const Call call : {Call(7), rules::kPass, rules::kPass, rules::kPass}) position.call(*position.turn(), call);
    position.nameTrump(position.trumpChoice().nameable().front());
    // Three seats put down a card, so the trick lacks only the local player's, which is played
    // further down while the places are moved.
    for (int i = 0; i < 3; ++i) {
        const Seat seat = *position.turn();
        position.play(seat, *position.playable(seat).begin());
    }
    sitDownTo(position);
    const auto feltXs = [&] {
        std::vector<double> xs;
        const Cards& cards = table().views().cards;
        // Cards on the felt carry one of two tags, and both kinds have to move with the places.
        for (const Card card : cards.tagged("tablecards") | cards.tagged("tablecardsdead")) {
            xs.push_back(phone.object(card.name()).worldPosition().x);
        }
        return xs;
    };
    const auto movedBy = [](const std::vector<double>& from, double way) {
        std::vector<Matcher<double>> to;
        for (const double x : from) to.push_back(DoubleNear(x + way, 1e-9));
        return ElementsAreArray(to);
    };
    const std::vector<double> start = feltXs();
    ASSERT_THAT(start, SizeIs(3));
    // Taken before the first tap, so that later positions can be compared with the unmoved place.
    const double place1 = phone.object("tablecardpos1").worldPosition().x;

    ASSERT_TRUE(phone.tap("chatlistbtn"));
    world.run(0.2);
    EXPECT_THAT(feltXs(), movedBy(start, 0)) << "the list was open, with the places where they started";
    // The first tap leaves the trick where it was; this second one moves it by 0.35, and the
    // third, at the end, takes it back.
    ASSERT_TRUE(phone.tap("chatlistbtn"));
    world.run(0.075);
    // Half of 0.35 is 0.175. The margin is wide because the cards are still moving and the reading
    // depends on the frame.
    for (std::size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(feltXs()[i], start[i] + 0.175, 0.03) << "half way";
    world.run(0.1);
    EXPECT_THAT(feltXs(), movedBy(start, 0.35));
    EXPECT_NEAR(phone.object("tablecardpos1").worldPosition().x, place1 + 0.35, 1e-9);

    const Card mine = *hand().playable(kLocalSeat).begin();
    ASSERT_TRUE(phone.tap(mine.name()));
    // Its nudges are over after 0.5 s, and the trick is collected after 0.7 s.
    world.run(0.51);
    ASSERT_THAT(feltXs(), SizeIs(4));
    EXPECT_NEAR(phone.object(mine.name()).worldPosition().x, place1 + 0.35, 1e-9) << "landed on the moved place";
    // The fourth card has nudged the others, so the way back is measured from here and not from
    // the first positions.
    const std::vector<double> nudged = feltXs();
    ASSERT_TRUE(phone.tap("chatlistbtn"));
    // Together with the 0.51 s above this makes 0.67 s, just before the trick is collected at 0.7
    // s.
    world.run(0.16);
    EXPECT_THAT(feltXs(), movedBy(nudged, -0.35));
}

TEST_F(SceneTest, SeatsAnOnlineGameRoundTheLocalPlayer) {
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QBuffer png;
    photo.save(&png, "png");
    phone.host().pages["http://pictures.test/a"] = {.response = {.body = png.data()}};

    // The local user is "c", third in the list, and takes seat 0. The others follow in order and
    // wrap round: "d" gets seat 1, "a" seat 2 and "b" seat 3. The scene's names count from one, so
    // "a" is player3.
    TableState state{.currentGameType = GameType::SOCIAL, .user = User("Me", {}, "c", 0)};
    // No page is set up for this address, so fetching it fails.
    state.user.photo = "http://pictures.test/gone";
    for (const char* id : {"a", "b", "c", "d"}) state.gametoplay.players.emplace_back().id = id;
    auto& players = state.gametoplay.players;
    players[0].name = "عبدالرحمن الثاني";
    players[0].image = "http://pictures.test/a";
    players[0].isVip = true;
    players[1].isComputer = true;
    players[3].image = "no such avatar";
    // A person may take the computer's name.
    players[3].name = "AI";
    Stage& stage = phone.device().stage();
    SceneObject& scene = stage.instantiate("table/Table.qml", stage.root());
    // Only a VIP's frame is switched; the others keep the look the scene gave them.
    scene.child("strokeName4").setInteractable(true);
    // The seats are built straight on a scene and a state, with no game running behind them.
    Seats seats(phone.device(), scene, state);

    EXPECT_EQ(seats.getplayerbyid("d"), 1);
    EXPECT_EQ(seats.getplayerbyid("e"), std::nullopt);
    EXPECT_EQ(text("player1name"), "Me");
    EXPECT_THAT(phone.object("player2image").sprite(), MatchesRegex("ComputerAvatars/[0-9]+"));
    EXPECT_EQ(text("player3name"), "عبدالرحمن .");
    EXPECT_TRUE(phone.object("strokeName3").interactable());
    EXPECT_TRUE(phone.object("strokeName4").interactable());
    EXPECT_FALSE(phone.object("strokeName2").interactable());
    EXPECT_EQ(text("player4name"), "AI");
    EXPECT_FALSE(phone.shows("online4"));
    EXPECT_EQ(text("player2name"), "AI");
    EXPECT_TRUE(phone.shows("online2"));

    // Casting to a reference throws if the scene's object is no Sprite, so the test cannot go on
    // with a null pointer.
    auto& picture = dynamic_cast<Sprite&>(phone.object("player3image"));
    auto& lost = dynamic_cast<Sprite&>(phone.object("player1image"));
    EXPECT_EQ(picture.sprite(), "avatar");
    world.run(2);
    EXPECT_EQ(picture.picture().pixelColor(1, 1), Qt::red);
    // Once the picture has arrived the placeholder's rolling stops, and the scroll is back at
    // nought.
    EXPECT_EQ(picture.scroll(), 0);
    // A picture that cannot be fetched leaves its placeholder rolling.
    EXPECT_EQ(lost.sprite(), "avatar");
    const double rolled = lost.scroll();
    world.run(1);
    EXPECT_NE(lost.scroll(), rolled);
    seats.setPlayerIsComputerData(2);
    // The computer's avatar goes by the seat counted from one: seat 2 gets number 3, seat 1 number
    // 2.
    EXPECT_EQ(picture.sprite(), "ComputerAvatars/3");
    EXPECT_FALSE(phone.shows("online3"));

    // The person called "AI" leaves, and the computer takes their seat all the same; once only, unless forced.
    SceneObject& named = phone.object("player2image");
    seats.setPlayerIsComputerData(1);
    EXPECT_TRUE(seats.player(1).isComputer);
    EXPECT_EQ(named.sprite(), "ComputerAvatars/2");
    EXPECT_FALSE(phone.shows("online2"));
    for (const bool forced : {false, true}) {
        // The sprite is put back to the placeholder to see whether the call sets it again. The
        // seat already belongs to the computer, so only the forced call does.
        named.setSprite("avatar");
        seats.setPlayerIsComputerData(1, forced);
        EXPECT_EQ(named.sprite(), forced ? "ComputerAvatars/2" : "avatar");
    }
}

}  // namespace
}  // namespace qorva::table
