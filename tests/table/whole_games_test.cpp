/*
 * Plays whole games and checks that they reach their results within the rules. The first tests run
 * the simulator as a separate program and compare the lines it prints, one for each game. Others
 * drive a table in this process under random taps, resizes, restarts and leaves, with a game log
 * as referee that throws on a move against the rules. The last one clicks through the real
 * application and judges it by its log. The random choices come from seeds, so a failing game can
 * be played again.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

#include "harness/person.h"
#include "harness/real_app.h"
#include "records/consts.h"
#include "sim/game_log.h"

namespace qorva::sim {
namespace {

using namespace testing;

QByteArrayList simulate(const QString& arguments) {
    // The arguments are split at single spaces, so none may contain a space, and two in a row
    // would make an empty argument.
    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + "/qorva-sim", arguments.split(' '));
    // Waits without a time limit, since whole games may take long; a simulator that hangs hangs
    // the test too.
    sim.waitForFinished(-1);
    EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
    // Splitting gives at least one element even if nothing was printed, so front() and back() can
    // be used on the answer.
    return sim.readAllStandardOutput().trimmed().split('\n');
}

TEST(OfflineSimulator, FinishesGamesOfEveryKindAndASeedGivesTheSameGame) {
    for (const QString kind : {"--hands 1", "--hands 5", "--hands total", "--variant tarneeb --hands total",
                               "--variant tarneeb --hands 1"}) {
        const auto games = simulate("offline " + kind + " --games 8 --seed 40");
        ASSERT_EQ(games.size(), 8) << kind.toStdString();
        // The seeds count up from the first: eight games from 40 end with 47. That one is played
        // again in a new process, where nothing is left over from the seven before it, and has to
        // give the same bytes.
        EXPECT_EQ(simulate("offline " + kind + " --seed 47"), QByteArrayList{games.back()});

        const auto game = boost::json::parse(games.back().toStdString()).as_object();
        EXPECT_EQ(game.at("seed"), 47);
        const auto& lastHand = game.at("hands").as_array().back();
        // A full hand is 13 tricks of four cards, so 52 plays.
        EXPECT_EQ(lastHand.at("plays").as_array().size(), 52);
        EXPECT_EQ(game.at("results").at(0).at("totals"), lastHand.at("totals"));
    }
}

TEST(OnlineSimulator, FinishesGamesOfEveryKindWithAndWithoutFaultsAndASeedGivesTheSameGame) {
    for (const auto& [kind, count] : {std::pair{"--humans 4 --hands 1", 8},
                                      {"--humans 3 --hands 5", 2},
                                      {"--humans 2 --hands total", 2},
                                      {"--humans 1 --variant tarneeb", 2}}) {
        // The space belongs to the word itself, so the command without faults has no double space
        // to split into an empty argument.
        for (const char* faults : {"", " --faults"}) {
            const QString command = QString("online ") + kind + faults;
            const auto games = simulate(command + " --seed 1 --games " + QString::number(count));
            ASSERT_EQ(games.size(), count) << command.toStdString();
            EXPECT_EQ(simulate(command + " --seed " + QString::number(count)), QByteArrayList{games.back()});
        }
    }
}

TEST(OnlineSimulator, PassesTheSeedsThatOnceFailed) {
    for (const QString game : {
             "--faults --hands 1 --humans 1 --seed 2",                 // no way back to the game
             "--faults --hands 1 --humans 1 --seed 43",                // the same
             "--faults --hands 1 --humans 3 --seed 23",                // the same
             "--faults --hands 1 --humans 2 --seed 459",               // a leave that came after the award
             "--faults --hands 1 --humans 3 --seed 1112",              // a second request led into a second game
             "--faults --hands 1 --humans 3 --seed 1519",              // a dozing person, taken over on a slow link
             "--faults --hands 5 --humans 3 --seed 3582",              // the same, taken over twice
             "--hands 1 --humans 3 --seed 323",                        // a computer's move refused for a seat just back
             "--variant tarneeb --hands total --humans 4 --seed 200",  // a short turn made whole by a word of presence
             "--faults --seed 46",                                     // a present word that found its flag true
             "--faults --hands 5 --humans 2 --seed 918333845",         // the same
             "--faults --hands total --humans 4 --seed 918933514",     // the same
         }) {
        EXPECT_THAT(simulate("online " + game).front().toStdString(), HasSubstr("results")) << game.toStdString();
    }
}

TEST(OfflineSimulator, ItsRefereeRefusesWhatBreaksTheRules) {
    Random random(1);
    const rules::Hands hands = rules::dealHands(rules::randomizeallcardslist(random));
    GameLog log({});
    // One hand is dealt to two seats here. The refused deal must leave the log usable, as the
    // proper deal comes next.
    EXPECT_ANY_THROW(log.deal(0, {hands[0], hands[0], hands[2], hands[3]}));
    log.deal(0, hands);
    // Seat 0 opens, so seat 1 calls out of turn. The next two come from the right seat and are
    // refused for what they are: a call of 12, and a card while the bidding is still on.
    EXPECT_ANY_THROW(log.move({1, rules::Call(7)}));
    EXPECT_ANY_THROW(log.move({0, rules::Call(12)}));
    EXPECT_ANY_THROW(log.move({0, hands[0].lowest()}));
    EXPECT_ANY_THROW(log.results(0, {}));
}

// Presses, slides and lets go anywhere below the row of buttons, in any frame, and now and then resizes the window.
void fumble(Phone& phone, Random& random) {
    Stage& stage = phone.device().stage();
    const Vec2 half = stage.worldSize() * 0.5;
    const Vec2 point{random.real(-half.x, half.x), random.real(-half.y, half.y - 1.6)};
    SceneObject* under = stage.input().objectAt(point);
    // The three chances are drawn apart from each other, so a frame may bring a release without a
    // press, a move with nothing held, or a second press before a release.
    if (under && random.chance(0.6)) stage.input().press(*under, point);
    if (random.chance(0.3)) stage.input().move(point);
    if (random.chance(0.5)) stage.input().release(point);
    // About once in 250 frames, so that most of the play goes on between two resizes.
    if (random.chance(0.004)) stage.resize(QSizeF(random.between(640, 2400), random.between(360, 1400)));
}

TEST(BadInput, TapsAndResizesAtAnyMomentNeitherBreakARuleNorStallTheGame) {
    for (int seed = 1; seed <= 6; ++seed) {
        World world(seed);
        Phone& phone = world.addPhone();
        const rules::GameRules rules{seed % 2 == 0 ? rules::GameName::QORVA : rules::GameName::TARNEEB, 5};
        table::qorvaplay& table = openOfflineTable(world, phone, rules);
        GameLog log(rules);
        // Declared after the log, so it is destroyed before the log that the handlers connected
        // under it write to.
        const Scope scope(world.clock());
        // A reference, so each deal is logged from the hand that the table then holds.
        const rules::HandState& hand = table.state().hand;
        table.offlineGame()->dealt.connect(scope, [&] { log.deal(hand.auction.opener, hand.hands); });
        table.offlineGame()->moved.connect(scope, [&](const table::Move& move) {
            // The log throws if the move breaks a rule; after that the cards on the screen are
            // compared with the game.
            log.move(move);
            checkCardsShown(table);
        });

        const SceneObject& results = phone.object("endgameview");
        while (!results.active()) {
            // The limit is in the world's own seconds, and turns a game that no longer moves on
            // into a failure instead of an endless loop.
            ASSERT_LT(world.now(), 3000) << "seed " << seed;
            fumble(phone, world.random());
            world.step();
        }
        log.results(0, readResults(phone));
    }
}

TEST(BadInput, TheTableCanBeLeftOrRestartedAtAnyMoment) {
    World world;
    Phone& phone = world.addPhone();
    const Person person(world, phone, {.dozes = 0, .slowest = 0.3});
    int opened = 0;
    const auto counting = phone.device().stage().sceneOpened.connect([&](const std::string&) { ++opened; });
    for (int visit = 0; visit < 30; ++visit) {
        openOfflineTable(world, phone);
        // The stay grows with the square of the visit, from nothing through 0.07 s and 0.28 s to
        // 29 * 29 * 0.07, about 59 s. Early moments are thus tried closely and later ones further
        // apart.
        world.run(visit * visit * 0.07);
        // Every third visit tries to leave. If the exit button cannot be tapped at that moment,
        // the visit restarts the table instead.
        const bool leaves = visit % 3 == 0 && phone.tap("exitGameBtn");
        if (!leaves) phone.device().input().pressKey(Key::R);
        // Set back after the request, so that the opening of this visit's own table is not
        // counted; the scene asked for opens only in a later frame.
        opened = 0;
        ASSERT_TRUE(world.runUntil([&] { return opened == 1 && phone.in(leaves ? scenes::kLobby : scenes::kTable); }));
    }
}

TEST(RealTable, AOneHandGameIsPlayedToItsResultsWithRealClicks) {
    RealApp app;
    app.startOneHandGame();

    // The highest opening bid, the suits and the lower edge of the hand: whatever is enabled, one of these hits it.
    std::vector<QPoint> points;
    for (const char* name : {"order11", "order13", "passbtn", "spadeicon", "hearticon", "clubsicon", "diamondicon"}) {
        SceneObject& control = app.twin().object(name);
        // The twin is asked for the points and the clicks go to the application, so panels may be
        // opened in the twin without touching the game.
        control.parentObject()->setActive(true);
        points.push_back(app.pointOf(control));
    }
    for (SceneObject* slot : app.twin().device().stage().scene()->findWithTag("mycardsholder")) {
        // Moved to the left and down from the slot's point, because a card's right part lies under
        // its neighbour.
        points.push_back(app.pointOf(*slot) + QPoint(-40, 60));
    }
    app.awaitLog("endgame", 1, [&] { app.click(points); });
    EXPECT_EQ(app.count(" plays "), 52);
    // At least 7 of the person's 13 cards must come from the clicks, which shows that they do
    // reach the game.
    EXPECT_GT(app.count("the person at seat 1 plays"), 6);

    app.twin().object("endgameview").setActive(true);
    const QPoint closeCelebration = app.pointOf(app.twin().object("closeSeekView")) + QPoint(0, 25);
    const QPoint restart = app.pointOf(app.twin().object("GameResultRestartGame"));
    // The table was opened once at the start, so the second such line belongs to the restart. Both
    // points are clicked, because a celebration may or may not lie over the results.
    app.awaitLog("opened scene " + scenes::kTable, 2, [&] { app.click({closeCelebration, restart}); });
    app.pressKey("Escape");
    EXPECT_EQ(app.exitCode(), 0);
    // Qt's QML warnings begin with the address of the file they come from, so these two counts
    // catch errors in the scenes that do not stop the game.
    EXPECT_EQ(app.count("warning file:") + app.count("warning qrc:"), 0);
}

}  // namespace
}  // namespace qorva::sim
