/*
 * Exercises the small helpers of the leftovers folder: operator tools, test writers, record files,
 * scene components and older online steps. A test calls a helper directly, runs the world so that
 * its requests are answered, then reads the server's tree or the scene's objects. The database
 * handle it passes decides the outcome: asOperator() carries the operator's token, while the
 * device's own handle is bound by the rules for the signed-in player. Single components are tried
 * on a bare stage with made-up objects; the last tests open the real lobby or table.
 */
#include <map>
#include <set>

#include "harness/lobby_steps.h"
#include "harness/online_party.h"
#include "harness/person.h"
#include "harness/room_steps.h"
#include "hub/leftovers/lobby_extras.h"
#include "hub/leftovers/local_stores.h"
#include "hub/leftovers/maintenance.h"
#include "hub/leftovers/probes.h"
#include "hub/leftovers/scene_parts.h"
#include "hub/leftovers/score_list.h"
#include "hub/leftovers/share_extras.h"
#include "hub/leftovers/table_extras.h"
#include "hub/leftovers/test_writers.h"
#include "lobby/qlogin.h"
#include "records/consts.h"
#include "services/online_game.h"
#include "support/bare_stage.h"

namespace qorva::leftovers {
namespace {

class Leftovers : public BareStage {
protected:
    // The alert is already built when this runs, since members are constructed before SetUp; its
    // banner needs a child named text, which is where messages are read from. User a is the record
    // that the operator tools act on.
    void SetUp() override {
        add("text", &banner);
        banner.setInteractable(false);
        server.set("Users/a", {{"id", "a"}, {"email", "a@example.com"}, {"coins", 100}});
    }
    cloud::Database& asOperator() { return device.cloud().operatorDatabase("default", server.operatorToken()); }

    // What the leftovers log while `act` and its answers run.
    std::string logOf(const std::function<void()>& act) {
        // Static because Qt takes the handler as a plain function pointer, to which a lambda with
        // captures does not convert. Lines are joined without a separator, so callers search the
        // result or expect a single line.
        static QString lines;
        lines.clear();
        QLoggingCategory::setFilterRules("qorva.leftovers=true\nqorva.hub=true");
        const auto before = qInstallMessageHandler([](QtMsgType, const auto&, const QString& line) { lines += line; });
        act();
        // Some lines are logged when an answer arrives, so the handler stays in place for this run
        // before the earlier one is put back.
        world.run(1);
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules("");
        return lines.toStdString();
    }

    sim::Server& server = world.server();
    SceneObject& banner = add();
    lobby::Alert alert{device.clock(), banner};
};

TEST_F(Leftovers, CoinsAreSetForEachUserByTheIdInTheirRecordAndTheMissLineIsAlwaysLogged) {
    // This record lies under b but carries the id c. A match on b's address therefore sets the
    // coins of Users/c, from 20000 to 16850, and leaves the 40000 of Users/b alone.
    server.set("Users/b", {{"id", "c"}, {"email", "b@example.com"}, {"coins", 40000}});
    server.set("Users/c", {{"id", "c"}, {"coins", 20000}});
    Maintenance maintenance(device.clock(), asOperator(), alert);
    const std::string miss = "no user with such email id";
    for (const char* email : {"a@example.com", "b@example.com", "nobody@example.com"}) {
        // The amount of 50 has no part in the result: a goes from 100 to the fixed kCoinsSet, not
        // to 150.
        EXPECT_NE(logOf([&] { maintenance.getPlayerByEmail(email, 50); }).find(miss), std::string::npos) << email;
    }
    EXPECT_EQ(server.get("Users/a/coins").integer(), Maintenance::kCoinsSet);
    EXPECT_EQ(server.get("Users/b/coins").integer(), 40000);
    EXPECT_EQ(server.get("Users/c/coins").integer(), Maintenance::kCoinsSet);
    EXPECT_EQ(Maintenance::kCoinsSet, 16850);

    for (const bool blocked : {true, false}) {
        maintenance.blockPlayerByTransaction("a", blocked);
        world.run(1);
        // Unblocking removes the node instead of storing false, hence the test for existence.
        EXPECT_EQ(server.get("Users/a/blocked").exists(), blocked);
    }
}

TEST_F(Leftovers, ABackScriptLeadsToTheMenuAlsoInTheStandardEdition) {
    device.preferences().setString("isMirlGame", "false");
    SceneObject& button = add("backButton");
    EXPECT_NE(logOf([&] {
                  // The script is a temporary that is gone at the end of this statement, so the
                  // scene change that follows must not depend on it.
                  BackScript{device, button}.backToMenu();
              }).find("backButton Was Clicked."),
              std::string::npos);
    EXPECT_TRUE(device.audio().paused());
    EXPECT_TRUE(world.runUntil([&] { return phone.in(scenes::kHubMenu); }, 10));
    EXPECT_FALSE(device.audio().paused());
}

TEST_F(Leftovers, APlayerCanUseNoneOfTheOperatorsTools) {
    device.cloud().auth().signInAsGuest(scope, [](const auto&) {});
    world.run(1);
    const std::string id = device.cloud().auth().currentAccount()->id;
    server.set("Users/" + id, {{"id", id}, {"coins", 100}});
    // Taken after the player's own record is set, so that the comparison below covers that one as
    // well: the tools may not even raise the caller's own score.
    const cloud::Value before = server.get("Users").value();

    Maintenance maintenance(device.clock(), device.cloud().database(), alert);
    maintenance.IncreasePlayerScoreByTransaction(id, 50);
    maintenance.blockPlayerByTransaction("a", true);
    writeTestUsers(scope, device.cloud().database(), device.random());
    qcloudmetods scores(device, device.cloud().database());
    scores.AddScore();
    const MultiCDBConnectScript writers(device, "a guess");
    world.run(2);
    EXPECT_EQ(server.get("Users").value(), before);
    EXPECT_FALSE(server.get("Leaders").exists() || server.get("test").exists());
}

TEST_F(Leftovers, TheTestWritersReachEachInstance) {
    const MultiCDBConnectScript writers(device, server.operatorToken());
    writeToDb2(device, scope, server.operatorToken());
    world.run(2);
    for (const char* instance : {"default", "games1", "games2"}) {
        EXPECT_EQ(server.get("test/user", instance).text(), "lmbn") << instance;
    }
    EXPECT_EQ(server.get("QorvaGame/OnlineMenu/user_id", "games2").text(), "lmbn");
}

TEST_F(Leftovers, TheScoreListKeepsTheBestFive) {
    qcloudmetods scores(device, asOperator());
    scores.email = "e";
    scores.readvaluechange();
    // The first five fill the list, 5 and 0 fall below its lowest entry, and 60 pushes out 10.
    // What remains is kept in ascending order, and with one shared email the score alone tells the
    // entries apart.
    for (const int score : {30, 10, 50, 20, 40, 5, 0, 60}) {
        scores.score = score;
        scores.AddScore();
    }
    world.run(2);
    EXPECT_EQ(scores.leaderBoard, (std::vector<std::string>{"20  e", "30  e", "40  e", "50  e", "60  e"}));
}

TEST_F(Leftovers, ARecordsFileStaysInTheDataFolderAndAnUnreadableOneIsAbsent) {
    const User user("سلمى", {}, "id", 7);
    // The folder part of the name is dropped, so the file lands in the data folder itself. Both
    // serializers share one format; a file read as another type counts as absent, just like a
    // missing one.
    Serializer::Save(device, "../user", user);
    EXPECT_EQ(Serializer::fileOf(device, "../user").parent_path(), device.folders().data);
    EXPECT_EQ(Serializer2::Load<User>(device, "../user"), user);
    EXPECT_FALSE(Serializer::Load<Game>(device, "../user"));
    EXPECT_FALSE(Serializer::Load<User>(device, "missing"));
}

TEST_F(Leftovers, ALevelCellShowsHowFarThePlayerHasCome) {
    SceneObject& cell = add();
    for (const char* name : {"levelNo", "levelImage", "questionMark", "levelBtn"})
        add(name, &cell).setInteractable(false);
    levelPrefcallback level(device, cell, {"icons/play", "icons/check"});
    level.ScrollCellIndex990(5);
    EXPECT_FALSE(cell.child("levelBtn").interactable());
    // Local x = 1 lies to the left of x = 0 in the scene, so the label of a level not yet reached
    // runs backwards.
    EXPECT_GT(cell.child("levelNo").mapToScene({0, 0}).x(), cell.child("levelNo").mapToScene({1, 0}).x());

    device.preferences().setString("level7", "played");
    // Indexes start at 0 and levels at 1: index 6 looks up the key level7 and shows 7, while index
    // 5 above found no level6.
    level.ScrollCellIndex990(6);
    EXPECT_EQ(cell.child("levelNo").text(), "7");
    EXPECT_EQ(cell.child("levelNo").tint(), Qt::black);
    EXPECT_EQ(cell.child("levelImage").sprite(), "icons/check");
    EXPECT_TRUE(cell.child("levelBtn").interactable());
}

TEST_F(Leftovers, TheOperatorsWritersFillTheirNodes) {
    cloud::Database& database = asOperator();
    // The exitedPlayers entry is there to be cleared: setting the player's score must leave
    // nothing but the turn.
    server.set("QorvaGame/Users/p/actions/current action", {{"turn", "p"}, {"exitedPlayers", 3}});
    Player player;
    player.id = "p";
    GameApi::setScoreForPlayer(scope, database, player);
    const WaitingPlayer seat = lobby::seatOf(User("سلمى", {}, "a", 0), 0, 1);
    addPlayerToRoomTranscation(scope, database, "r", seat);
    writeVersions(scope, database);
    writeMaintanceNode(scope, database);
    writeTestUsers(scope, database, device.random());
    sendnotification(scope, database, "a");
    qcloudmetods sample(device, database);
    sample.readbychilds();
    sample.readwithlimitandchange();
    sample.writeNewUser2(User("سلمى", {}, "a", 0));
    sample.writesinglevalue();
    world.run(1);
    const std::pair<const char*, cloud::Value> written[] = {
        {"QorvaGame/Users/p/actions/current action", {{"turn", "p"}}},
        {"QorvaGame/rooms/r/players/player1", "a"},
        {"min-versions/qorva-ios", 1},
        {"Maintance/active", true},
        {"Users/test30/id", "test30"},
        {"Leaders/users/userId/username", "سلمى"},
    };
    for (const auto& [path, value] : written) EXPECT_EQ(server.get(path).value(), value) << path;
    EXPECT_EQ(server.get("QorvaGame/Notifications/a").children().at(0).child("text").text(), "blalbalba");
    EXPECT_EQ(server.get("Leaders/users").childrenCount(), 2U);

    server.set("Maintance/active", false);
    sample.deletedata();
    addPlayerToRoomTranscation(scope, database, "r", seat);
    createPlayersTestRooms(scope, device.cloud().operatorDatabase("games1", server.operatorToken()), seat);
    world.run(2);
    EXPECT_FALSE(server.get("Leaders").exists());
    EXPECT_EQ(server.get("QorvaGame/WaitingPlayers", "games1").childrenCount(), 20U);
    EXPECT_EQ(getPlayersListFromSnap(server.get("QorvaGame/rooms/r/players")).at(0).username, "سلمى");
    EXPECT_EQ(handleRemovePlayerFromRoom(handleAddPlayerToRoom({}, seat), "a"), boost::json::array());
}

TEST_F(Leftovers, AChildIsReportedAsMovedOnlyWhenItsChangeAltersTheOrder) {
    server.set("consts/list", {{"a", {{"n", 1}}}, {"b", {{"n", 5}}}});
    std::string moved;
    scope.keep(onChildMoved(asOperator().reference("consts/list").orderByChild("n"),
                            [&](const auto& child) { moved += child->key(); }));
    // From a = 1 and b = 5: a = 2 keeps the order, c = 0 is a new child, b = 6 stays last, and a =
    // 9 passes b. Just that last change counts as a move.
    for (const auto& [path, n] : {std::pair("a/n", 2), {"c/n", 0}, {"b/n", 6}, {"a/n", 9}}) {
        world.run(1);
        server.set(std::string("consts/list/") + path, n);
    }
    world.run(1);
    EXPECT_EQ(moved, "a");
}

TEST_F(Leftovers, TheProbesAndTheGameServicesAnswer) {
    GameServices services(device, "board");
    // LogIn sends the stored best score to board, which keeps the higher 40 when 10 follows.
    // ProcessAuthenticationios runs while 10 is stored and sends it to the other board, which has
    // no higher score to keep.
    for (const int score : {40, 10}) {
        device.preferences().setInt("bestscore", score);
        services.LogIn();
        world.run(1);
    }
    services.ProcessAuthenticationios(true);
    EXPECT_EQ(services.bestScore("board"), 40);
    EXPECT_EQ(services.bestScore("lumo_leader"), 10);

    std::vector<bool> answers;
    const auto note = [&](std::string_view, bool connected) { answers.push_back(connected); };
    // The phone's clock is put wrong so that the stamp is tried on a device whose own time is off.
    // It is compared with the world's clock, in milliseconds.
    phone.setClockError(-500);
    ServerStamp stamp(device);
    for (int round = 0; round < 2; ++round) {
        // Cleared in each round, so the three answers expected below are those of the second
        // round; a probe that replied just the first time would leave fewer.
        answers.clear();
        CheckInternetConnection(device, scope, [&](bool connected) { note("", connected); });
        checkConnectionNodeNow(device, scope, note);
        stampConnectionNode(scope, asOperator(), "a", note);
        stamp.gettimesamp();
        world.run(40);
    }
    EXPECT_EQ(answers, std::vector(3, true));
    EXPECT_NEAR(stamp.qtimestampnow() - world.clock().unixMillis(), 0, 1000);
    // The time is built as local time, so the result does not depend on the machine's zone. The
    // hour stays in 24-hour form although pm follows.
    EXPECT_EQ(UnixTimeStampToclockam(QDateTime({2026, 1, 5}, {14, 5}).toMSecsSinceEpoch()), "14:05 pm");
    // Counts calendar months and ignores days: (2026 - 2025) * 12 + 2 - 11 = 3, though little more
    // than two months have passed.
    EXPECT_EQ(MonthDiff({2025, 11, 30}, {2026, 2, 1}), 3);

    scope.keep(initCloud(device.cloud().auth()));
    EXPECT_EQ(logOf([&] { device.cloud().auth().signOut(); }), "Signed out");

    IdGenerator ids(device.clock());
    // No simulated time passes between the two calls, so the clock alone cannot make the ids
    // differ.
    EXPECT_NE(ids.next(), ids.next());
    Game game, loaded;
    game.id = "g";
    savegameplay(device.preferences(), game);
    loadgameplay(device.preferences(), loaded);
    EXPECT_EQ(loaded.id, "g");
}

TEST_F(Leftovers, TheSceneComponentsChangeTheirObjects) {
    SceneObject& view = add();
    for (const char* name : {"rulesword", "storeword", "coinsview", "giftsview", "continuebtn", "continuebtnmoney",
                             "loadingobject", "label", "last", "logo", "leader"}) {
        add(name, &view).setActive(false);
    }
    auto& picture = add<Sprite>();
    phone.host().pages["https://example.com/a.png"] = {.response = {.body = png(Qt::red)}};
    ImageLoader loader(device, picture);
    loader.loadimagewithurl("https://example.com/a.png");
    StorePages{view}.opencoinspage();
    hideloadingadmob(view, 0);
    lastgamescriptinfo lastGame(device.preferences(), view.child("last"));
    scope.start(animateWriteGrade(&view.child("label"), "ذهبي"));
    topplayers(device, scope, view.child("leader"));
    animatelogo(scope, view.child("logo"), device.random());
    MyShowToastMethod(alert);
    world.run(1);

    // Rounding needs the loaded picture, so it comes after the run: the inner pixel stays red and
    // the corner one turns transparent.
    imagecorner::setcorner(picture);
    EXPECT_EQ(picture.picture().pixelColor(4, 4), Qt::red);
    EXPECT_EQ(picture.picture().pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(phone.shows("coinsview") && phone.shows("continuebtn") && !phone.shows("continuebtnmoney"));
    EXPECT_FALSE(view.child("last").interactable());
    EXPECT_EQ(view.child("label").text(), "ذهبي");
    EXPECT_EQ(view.child("leader").opacity(), 1);
    EXPECT_EQ(banner.child("text").text(), "It Worked!");
    // Waiting for 0 first makes the second wait prove a return rather than the opacity the logo
    // began with.
    EXPECT_TRUE(world.runUntil([&] { return view.child("logo").opacity() == 0; }));
    EXPECT_TRUE(world.runUntil([&] { return view.child("logo").opacity() > 0.2; }));

    // Purchases add up in the preferences: 30 + 12 = 42.
    for (const int coins : {30, 12}) buycoinsdone(device.preferences(), view.child("label"), coins);
    EXPECT_EQ(view.child("label").text(), "42");
}

TEST_F(Leftovers, TheLobbysExtrasWorkInTheRealLobby) {
    const std::string id = sim::signInAsGuest(world, phone);
    const std::string code = sim::createPrivateRoom(world, phone);
    lobby::Shell& shell = device.stage().controller<lobby::qlogin>()->shell();
    ShareApp share(device);
    CreateAndDisplayUnguessableShortLinkAsync(device, scope, share, code);
    writemessagingtoking(device, scope, id, "old-token");
    sendTestNotification(shell.notices);
    world.run(2);
    EXPECT_NE(phone.host().shares.at(0).text.find("http"), std::string::npos);
    EXPECT_NE(boost::json::serialize(server.get("Users/" + id).value()).find("old-token"), std::string::npos);
    EXPECT_TRUE(shell.notices.showing());

    lobby::RoomSeats seats(shell, phone.object("privateGameDialogue"), "private");
    const WaitingPlayer me = lobby::seatOf(*shell.user, 0, 1);
    // Seat 1 is the player and seat 2 a bare WaitingPlayer. After the reset the map decides which
    // seats are marked: player2 is index 1 and is set, while player1, absent from the map, is not.
    handleSyncPrivateRoomPlayersList(seats, setPlayersListToDictionary({me, WaitingPlayer(2)}));
    resetPrivatePlacesConnectedData(seats, {{"player2", true}});
    EXPECT_TRUE(!seats.order()[0] && seats.order()[1]);

    sim::Phone& guest = world.addPhone();
    sim::signInAsGuest(world, guest);
    guest.host().links.deliver(CreateAndDisplayLongLink(device, code));
    EXPECT_TRUE(world.runUntil([&] { return guest.shows("privateGameDialogue_Loading_Player"); }));

    sim::Phone& another = world.addPhone();
    sim::signInAsGuest(world, another);
    sim::press(world, another, "socialButton");
    another.preferences().setInt(Consts::gameNameSuffix + Consts::GRADE_TAG, 5);
    lobby::Shell& itsShell = another.device().stage().controller<lobby::qlogin>()->shell();
    {
        lobby::StakeSelector stake(itsShell, another.object("SocialGameDialogue"));
        forceChooseLevelForPlayerSocialDialogue(itsShell, stake);
        EXPECT_EQ(stake.PetGradeIndex(), 1);
    }
    endGameDynamicLink(itsShell, code);
    EXPECT_TRUE(world.runUntil([&] { return another.shows("privateGameDialogue_Loading_Player"); }));
}

TEST_F(Leftovers, TheSwitchesLetAGamePlayItselfWithoutSleepAndCelebrateIt) {
    table::qorvaplay& table = sim::openOfflineTable(world, phone);
    TableSwitches switches(device.clock(), table);
    switches.speedTestPlayingMode = switches.testingSeekFeature = true;
    switches.playPlayerLastCardOfColorAutomaticallyEnabled = true;
    // Thirteen unhurried turns alone would take longer.
    ASSERT_TRUE(world.runUntil([&] { return phone.shows("endgameview") || phone.shows("sleepobj"); }, 150));
    // The wait also ends when the sleep object shows, so a failing run stops early; this line
    // tells which of the two came.
    EXPECT_TRUE(phone.shows("endSeekView") && !phone.shows("sleepobj"));
    sim::press(world, phone, "closeSeekView");
    sim::press(world, phone, "newgamebtn");
    EXPECT_TRUE(world.runUntil([&] { return table.state().hand.hands[0].size() == 13; }));
}

// Online, the speed switch has this device's moves give the next seat one second: the server lets that land for the
// device's own seat, but gives another person who is present their whole turn.
TEST_F(Leftovers, TheSpeedSwitchAsksForOneSecondTurnsWhichTheServerGivesOnlyWhereItMay) {
    sim::Phone& other = world.addPhone();
    const auto party = sim::OnlineParty::create(world, {&phone, &other}, {.seats = {0, 1}});
    party.openTable(phone);
    party.openTable(other);
    const sim::Person awake(world, other, {.dozes = 0});
    world.step();
    TableSwitches switches(device.clock(), sim::tableOf(phone));
    switches.speedTestPlayingMode = true;

    std::map<std::string, std::set<int>> durations;
    // The last step looked at. A node stays the same over many world steps; replacing this value
    // before the other conditions are tested makes each node count once, even one that is then
    // passed over.
    int step = -1;
    world.runUntil(
        [&] {
            const table::GameNode node = party.node();
            // A hand's end gives its first bidder the hand's own time, speed or not.
            if (std::exchange(step, node.step) == node.step || node.writter != party.ids[0] || !node.hand.turn() ||
                node.kind == table::ActionKind::NewRound) {
                return false;
            }
            durations[party.ids[*node.hand.turn()]].insert(node.duration);
            // Ready once the device's own seat, the other person and at least one computer have
            // been given a turn by this device.
            return durations.contains(party.ids[0]) && durations.contains(party.ids[1]) && durations.size() > 2;
        },
        240);
    EXPECT_EQ(durations[party.ids[0]], std::set<int>{1}) << "its own seat";
    EXPECT_EQ(durations[party.ids[1]], std::set<int>{16}) << "a person who is there";
    for (const rules::Seat computer : {2, 3}) {
        // Waiting for a third id settles for one computer, so the other may be missing; operator[]
        // would then add an empty set and fail the comparison.
        if (durations.contains(party.ids[computer])) {
            EXPECT_EQ(durations[party.ids[computer]], std::set<int>{1});
        }
    }
}

TEST_F(Leftovers, TheOlderOnlineStepsReachTheGamesNode) {
    const auto party = sim::OnlineParty::create(world, {&phone}, {});
    party.openTable(phone);
    ASSERT_TRUE(world.runUntil([&] { return sim::shownNode(phone) && party.node().step > 0; }));
    table::qorvaplay& table = sim::tableOf(phone);
    const cloud::Reference game = gameReference(device, party.server, party.id);
    table::ActionReader reader(device.clock(), game, party.ids, party.gameName);
    {
        table::Presence presence(device.clock(), game, party.ids, table.views());
        table::Emergency emergency(device.clock(), reader, add());
        table::MoveWriter writer(device.clock(), game, {.ids = party.ids}, presence, emergency);
        OlderMoves moves(device, writer);
        // The table's own online game would go on acting on the same node, so it is stopped and
        // given a moment before the node is read.
        table.onlineGame()->stop();
        world.run(1);
        const table::GameNode node = party.node();
        moves.restartgamesocial({node, party.ids});
        // The game lives on the party's own instance, so the operator's handle is opened for that
        // one and the same path is used there.
        cloud::Database& home = device.cloud().operatorDatabase(party.server, server.operatorToken());
        moves.writegamebytranscation(home.reference(game.path()), party.ids, "newround");
        world.run(1);
        // They reach the node, where the referee refuses what no game's rules make.
        EXPECT_NE(party.get("actions/current action/type").text(), "restartgame");
        EXPECT_EQ(party.get("handcards").childrenCount(), 4U);
        writeExitGamebytranscation(scope, game, party.ids[0], 2);
        world.run(1);
        EXPECT_FALSE(party.get("actions/current action/exitedPlayers/" + party.ids[0]).exists());
    }

    bool reloaded = false;
    device.stage().sceneOpened.connect(scope, [&](const std::string& scene) { reloaded = scene == scenes::kTable; });
    const OlderEmergency watch(device, reader, table.state().gametoplay, 1);
    EXPECT_TRUE(world.runUntil([&] { return reloaded; }));
}

}  // namespace
}  // namespace qorva::leftovers
