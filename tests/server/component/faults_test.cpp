// Kills and failing storage at every commit, and the deployment as three real processes.
#include <deque>

#include "load/applicant.h"
#include "load/benchmarks.h"
#include "load/cluster.h"
#include "server/component/venue.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using testing::ElementsAre;
using tree::child;
using tree::Value;

// Four ways for a commit to go wrong, each turned into actions by strike(). Kill restarts the
// server with work outstanding. LostCommit makes the store fail before the rows are stored,
// LostConfirmation after, so that the server is told of a failure although the rows are there. The
// last one adds a restart to that, which leaves the stored rows as the sole trace of what was
// decided.
enum class Fault { Kill, LostCommit, LostConfirmation, LostConfirmationAndKill };

// Lets so many commits through and strikes the next. False when the work was done before that.
bool strike(Venue& venue, Fault fault, int commits) {
    for (int done = 0; done < commits; ++done) venue.commit();
    // Read before the fault, because the flush and the waiting below work off what is outstanding.
    // The callers repeat their story until this is false for each of their strikes.
    const bool hadWork = venue.rig.core->hasWork();
    if (fault != Fault::Kill) {
        using Failure = FlakyStore::Failure;
        // The failure is on for the one flush alone. It is off again before the restart and the
        // waiting, so recovery runs on storage that works.
        venue.rig.store.failure = fault == Fault::LostCommit ? Failure::BeforeStoring : Failure::AfterStoring;
        venue.flush();
        venue.rig.store.failure = Failure::None;
    }
    // With Kill nothing has been flushed since the counted commits, so the restart meets the
    // outstanding work uncommitted.
    if (fault == Fault::Kill || fault == Fault::LostConfirmationAndKill) venue.restart();
    // Time to finish what the fault interrupted, as the callers check tables and coins right after
    // this returns.
    venue.pass(4 * kSecond);
    return hadWork;
}

class AtEveryCommit : public testing::TestWithParam<Fault> {};
INSTANTIATE_TEST_SUITE_P(, AtEveryCommit,
                         testing::Values(Fault::Kill, Fault::LostCommit, Fault::LostConfirmation,
                                         Fault::LostConfirmationAndKill));

// Plays one story over and over, with the fault one commit later each time, until a round in which
// no strike found work left to hit. In round 3, for example, three commits go through after the
// requests and the fourth is struck, and the same again after each finished game and after the
// leave.
TEST_P(AtEveryCommit, AFaultSeatsNobodyTwiceAndNeitherLosesNorDoublesACoin) {
    bool struck = true;
    for (int commits = 1; struck; ++commits) {
        SCOPED_TRACE(commits);
        // A new venue for each round, so that coins and games of the last round do not count in
        // this one.
        Venue venue;
        venue.arrive({"a", "b", "c", "d", "lone", "host", "friend"});
        for (const char* uid : {"host", "friend"}) venue.enterPrivate(uid, "code");
        // Terms of its own keep this user out of the room of the other four. After the 30 seconds
        // below it may ask for computers.
        venue.ask("lone", {{"selectedShots", 6}});
        venue.flush();
        venue.pass(30 * kSecond);

        venue.askToFill("lone");
        // The second request of "d" is deliberate: a duplicate must not take a second seat, also
        // when a fault falls between the two.
        for (const char* uid : {"a", "b", "c", "d", "d"}) venue.ask(uid);
        venue.askToStart("host", "code", {"host", "friend", "", ""});
        // This assignment starts the round's tally and the later strikes add to it with |=, which
        // runs its right side even when struck is already true. A short-circuiting || would skip
        // those strikes.
        struck = strike(venue, GetParam(), commits);
        ASSERT_THAT(venue.tables(), ElementsAre(Ids{"a", "b", "c", "d"}, Ids{"host", "friend"}, Ids{"lone"}));
        EXPECT_EQ(venue.read(nodes::kSocialRooms), nullptr);

        venue.finish("a", venue.gameOf("d"), {"a", "c"});
        struck |= strike(venue, GetParam(), commits);
        venue.finish("host", venue.gameOf("friend"), {"friend", "Computer 4"});
        struck |= strike(venue, GetParam(), commits);
        venue.leave("lone", venue.gameOf("lone"));
        struck |= strike(venue, GetParam(), commits);

        venue.rig.now += 10 * kMinute;
        venue.tick();
        // One commit fewer than in the other strikes, so the first round hits the very next commit
        // after the tick.
        struck |= strike(venue, GetParam(), commits - 1);
        EXPECT_EQ(venue.leftovers(), "");
        // Winners at the table of four end 30 coins above the losers (120 and 90), in the private
        // game 45 (130 and 85). A credit that was lost or made twice would shift these sums.
        const std::map<std::string, int> expected{{"a", 120},   {"b", 90},    {"c", 120},     {"d", 90},
                                                  {"lone", 60}, {"host", 85}, {"friend", 130}};
        for (const auto& [uid, coins] : expected) {
            EXPECT_EQ(venue.figure(uid), coins) << uid;
            // A leave is neither a win nor a loss.
            EXPECT_EQ(venue.figure(uid, "wins") + venue.figure(uid, "loses"), uid == "lone" ? 0 : 1) << uid;
        }
    }
}

// The second makes every decision that the first makes, at the same moment or a commit or more later.
TEST(TwoComponents, MakeEachDecisionOnceBetweenThem) {
    for (int lag = 0; lag < 6; ++lag) {
        SCOPED_TRACE(lag);
        Venue venue;
        venue.arrive({"a", "b", "c", "d", "lone"});
        for (const char* uid : {"a", "b", "c", "d"}) venue.ask(uid);
        venue.ask("lone", {{"selectedShots", 5}});
        for (int done = 0; done < lag; ++done) venue.commit();
        // Both components work on the same core. With a lag of 0 the second starts before any of
        // the requests has been through a commit, with 5 it finds decisions of the first already
        // made.
        Instances instances(*venue.rig.core);
        const Component second(instances, venue.rig.core->environment());
        venue.pass(2 * kSecond);
        EXPECT_THAT(venue.tables(), ElementsAre(Ids{"a", "b", "c", "d"}));
        // The one room is that of "lone", whose terms nobody shares. Had both components opened
        // one, there would be two.
        EXPECT_EQ(tree::children(venue.read(nodes::kSocialRooms)).size(), 1U);

        venue.finish("a", venue.gameOf("a"), {"a", "c"});
        venue.pass(2 * kSecond);
        EXPECT_EQ(venue.figure("a"), 120);
    }
}

class ThreeProcesses : public testing::Test {
protected:
    // Opens a connection for this one request and returns just the "value" of the answer.
    Value demand(const std::string& instance, const std::string& token, const tree::Object& request) {
        return child(load::Client(io, servers[instance].address(instance), token).demand(request), "value");
    }

    struct Seated {
        std::string game;
        std::string server;
        std::vector<load::Guest> players;  // In play order.
    };

    // Has four new guests ask, waits until each has been told of a game, and takes game and server
    // from the first one's announcement.
    Seated seatFour() {
        const InstanceAddress address = servers["default"].address();
        // A deque leaves the applicants already in it where they are when another is added.
        std::deque<load::Applicant> four;
        for (const load::Guest& guest : load::Client(io, address).makeGuests(4))
            four.emplace_back(io, address, guest).ask(1);
        for (const load::Applicant& one : four) load::runUntil(io, [&] { return !one.announcements().empty(); });

        Seated seated{four[0].announcements()[0].game, four[0].announcements()[0].server};
        const Value game = demand(seated.server, four[0].guest().token, wire::get(nodes::kGames / seated.game));
        // The outer loop follows the game's record, so players end up in seat order and not in the
        // order of asking. finish() relies on it when it picks seats 0 and 2.
        for (const std::string& uid : peopleOf(game)) {
            for (const load::Applicant& one : four) {
                if (one.guest().uid == uid) seated.players.push_back(one.guest());
            }
        }
        return seated;
    }

    // The links to the game instances open a moment after the start.
    Seated seatFourOn(const std::string& instance) {
        // Each try that lands elsewhere leaves its game running and goes on with four new guests.
        for (int tries = 0; tries < 200; ++tries) {
            if (Seated seated = seatFour(); seated.server == instance) return seated;
        }
        throw std::runtime_error("no game went to " + instance);
    }

    // The operator stands in for a table that played to its end; the moves are the referee's to judge.
    void finish(const Seated& seated) {
        demand(seated.server, servers[seated.server].operatorToken(),
               wire::set(nodes::kGames / seated.game / nodes::kCurrentAction / "earnedcoinslist",
                         tree::Object{{seated.players.at(0).uid, 1}, {seated.players.at(2).uid, 1}}));
    }

    std::vector<std::int64_t> coinsOnceCredited(const Seated& seated) {
        load::Client admin(io, servers["default"].address(), servers["default"].operatorToken());
        bool settled = false;
        // Any event on the game's state is taken for the settlement, whatever it says.
        admin.onEvent = [&](std::string_view) { settled = true; };
        // A game settled earlier brings no further event, so the answer to the listen counts too.
        // The old value of settled stands last because an event may set it while the demand is
        // under way.
        settled =
            child(admin.demand(wire::listen(nodes::kRunningGames / seated.game / "state")), "value") == "settled" ||
            settled;
        load::runUntil(io, [&] { return settled; });
        std::vector<std::int64_t> coins;
        for (const load::Guest& player : seated.players) {
            coins.push_back(integerAt(demand("default", player.token, wire::get(nodes::kUsers / player.uid)), "coins"));
        }
        return coins;
    }

    load::Cluster servers;
    boost::asio::io_context io;
};

TEST_F(ThreeProcesses, SeatAndCreditAcrossInstancesWhileEachOfThemIsKilled) {
    const Seated first = seatFourOn("games1");
    const Seated second = seatFourOn("games2");

    // A game ends while the component is dead.
    servers["default"].stop(SIGKILL);
    finish(first);
    servers.start("default");
    EXPECT_THAT(coinsOnceCredited(first), ElementsAre(120, 90, 120, 90));

    // New games pass a dead instance by, and its own game is credited once it is back.
    servers["games2"].stop(SIGKILL);
    // Two games, as a single one might have gone to the other instance anyway.
    for (int game = 0; game < 2; ++game) EXPECT_NE(seatFour().server, "games2");
    servers.start("games2");
    finish(second);
    EXPECT_THAT(coinsOnceCredited(second), ElementsAre(120, 90, 120, 90));
    // The first game is looked at again: the restarts since must not have credited it a second
    // time.
    EXPECT_THAT(coinsOnceCredited(first), ElementsAre(120, 90, 120, 90));
}

TEST_F(ThreeProcesses, MoveAGameWhoseInstanceDiesBeforeItIsStored) {
    // These two games bring the turn round to games2 for the one that follows.
    seatFourOn("games2");
    seatFourOn("games1");
    // It is the turn of games2, which hangs, and dies once the game has been given to it.
    kill(servers["games2"].id(), SIGSTOP);
    load::Client admin(io, servers["default"].address(), servers["default"].operatorToken());
    admin.demand(wire::listen(nodes::kRunningGames));
    bool wasGiven = false;
    admin.onEvent = [&](std::string_view event) {
        // The exchange makes the kill happen once, however many events name the instance.
        if (event.find("\"games2\"") != std::string_view::npos && !std::exchange(wasGiven, true))
            servers["games2"].stop(SIGKILL);
    };
    const Seated moved = seatFour();
    // Without this, a game that went to games1 at once would pass for one that was moved.
    EXPECT_TRUE(wasGiven);
    EXPECT_EQ(moved.server, "games1");
    finish(moved);
    EXPECT_THAT(coinsOnceCredited(moved), ElementsAre(120, 90, 120, 90));
}

TEST(ManyRequests, ArrivingTogetherAreEachSeatedOnce) {
    // With four to a table, 600 players make 150 games. Somebody seated twice or left out would
    // change the number.
    EXPECT_EQ(tree::at(load::match(100, 600), "many/games"), 150);
}

}  // namespace
}  // namespace qorva::server
