/*
 * Checks the database client's reads, writes, transactions and listeners, above all when links
 * break, the server restarts or several writers compete. The fixture signs a guest in and offers a
 * node that this user may write. Listeners and unawaited calls leave their reports as short
 * strings in a shared list, which `newReports` empties after letting the world run, so each check
 * sees only what came since the last one. Writing through `server` plays the part of another
 * client, and reading through it shows what was really stored.
 */
#include "cloud/cloud_fixture.h"

namespace qorva::cloud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A node that is absent counts as 0, so the first commit writes 1. It never aborts, so a
// transaction with it fails only for reasons outside the body.
Verdict increment(Value& node) {
    node = tree::asInteger(node).value_or(0) + 1;
    return Verdict::Commit;
}

class DatabaseTest : public CloudTest {
protected:
    // Notes each report as "key=value", or as the error's number.
    SnapshotCallback note(const std::string& label = {}) {
        // The label goes in front of either form: a child `a` with value 1 under label "+" becomes
        // "+a=1", and an error under an empty label is just its number, such as "-3".
        return [this, label](const Result<Snapshot>& report) {
            reports.push_back(label + (report ? report->key() + "=" + tree::serialise(report->value())
                                              : std::to_string(static_cast<int>(report.error().code))));
        };
    }

    // The world runs first, as reports arrive only while it does. An empty list therefore means
    // that nothing came in that many seconds.
    std::vector<std::string> newReports(double seconds = 0.5) {
        world.run(seconds);
        return std::exchange(reports, {});
    }

    // The order of these members matters: `ownNode` asks for the current account, so the sign-in
    // has to be finished before `node` is made.
    const Account account = *signInAsGuest(phone);
    Database& database = cloudOf(phone).database();
    const Reference node = ownNode(phone);
    std::vector<std::string> reports;
};

TEST_F(DatabaseTest, WritesAndReadsValuesListsAndQueries) {
    // The big number is 2^53 + 1, which a double cannot hold, so it survives only if it stays an
    // integer all the way.
    ASSERT_TRUE(set(node, json(R"({"list": ["a", "b"], "big": 9007199254740993, "gone": 1})")));
    // Not awaited: the read below must see it all the same. The null removes "gone" and the path
    // "list/2" extends the list, which leaves the three children list, big and at.
    node.update(scope, {{"gone", nullptr}, {"list/2", "c"}, {"at", serverTimestamp()}});
    const auto sentAt = world.clock().unixMillis();
    const Snapshot read = *get(node);
    EXPECT_EQ(read.child("list").value(), json(R"(["a", "b", "c"])"));
    EXPECT_EQ(read.child("big").integer(), 9007199254740993);
    EXPECT_NEAR(read.child("at").integer().value() - sentAt, 0, 100);
    EXPECT_EQ(read.childrenCount(), 3U);

    server.set("consts/board", json(R"({"a": {"n": 30}, "b": {"n": 10}, "c": {"n": 20}, "d": {"n": 5}})"));
    const auto keysOf = [&](const Query& query) {
        std::string keys;
        for (const Snapshot& child : get(query)->children()) keys += child.key();
        return keys;
    };
    const Query byNumber = database.reference("consts/board").orderByChild("n");
    // By `n` the order is d 5, b 10, c 20, a 30. The last three are b, c, a; the range from 6 to
    // 20 includes its upper end and gives b, c.
    EXPECT_EQ(keysOf(byNumber.limitToLast(3)), "bca");
    EXPECT_EQ(keysOf(byNumber.startAt(6).endAt(20)), "bc");
    EXPECT_EQ(keysOf(byNumber.equalTo(5)), "d");
}

TEST_F(DatabaseTest, RefusalsArriveAsErrorsAndHarmNothingElse) {
    EXPECT_EQ(codeOf(set(database.reference("consts/x"), 1)), ErrorCode::PermissionDenied);
    EXPECT_EQ(codeOf(set(node.child("a.b"), 1)), ErrorCode::InvalidRequest);
    EXPECT_EQ(codeOf(set(node, Value(std::string(300'000, 'x')))), ErrorCode::InvalidRequest);
    // An instance that the server does not know looks to the caller like a missing connection.
    EXPECT_EQ(codeOf(get(cloudOf(phone).database("nowhere").reference("consts"))), ErrorCode::Disconnected);
    const Subscription listener = database.reference("QorvaGame/GamesPending/other").onValue(note());
    EXPECT_THAT(newReports(), ElementsAre("-3"));
    // After all these refusals the connection must still serve an ordinary write.
    EXPECT_TRUE(set(node, 1));
}

TEST_F(DatabaseTest, EachAddressNamesItsOwnInstanceWhereTheUserIsSignedInToo) {
    server.set("QorvaGame/GamesPending/" + account.id, "first", "games1");
    for (const char* address : {"games1", "http://127.0.0.1:47810/db/games1", "https://games1.example.org/"}) {
        const auto pending = cloudOf(phone).database(address).reference("QorvaGame/GamesPending/" + account.id);
        EXPECT_EQ(get(pending)->text(), "first") << address;
    }
    EXPECT_FALSE(get(database.reference("QorvaGame/GamesPending/" + account.id))->exists());
}

TEST_F(DatabaseTest, ListenersReportEveryChangeAndCatchUpAfterAnOutage) {
    server.set(node.path(), json(R"({"a": 1, "b": 2})"));
    scope.keep(node.onChildAdded(note("+")));
    scope.keep(node.onChildChanged(note("~")));
    scope.keep(node.onChildRemoved(note("-")));
    // Kept apart from `scope` so that this one listener can be ended alone further down.
    Subscription value = node.child("a").onValue(note());
    EXPECT_THAT(newReports(), ElementsAre("+a=1", "+b=2", "a=1"));

    server.set(node.path() + "/a", 5);
    server.set(node.path() + "/a", 6);
    EXPECT_THAT(newReports(), ElementsAre("~a=5", "a=5", "~a=6", "a=6"));

    server.restart();
    // The client connects again and its listeners get the same values as before, which must not be
    // reported twice.
    EXPECT_THAT(newReports(3), IsEmpty());

    phone.link().cut();
    server.set(node.path(), json(R"({"a": 7, "c": 3})"));
    EXPECT_THAT(newReports(40), IsEmpty());
    phone.link().restore();
    // Only the difference between the last known {a: 6, b: 2} and the present {a: 7, c: 3} is
    // reported, as if the changes had been seen one by one.
    EXPECT_THAT(newReports(2), ElementsAre("+c=3", "~a=7", "-b=2", "a=7"));

    server.set(node.path() + "/a", nullptr);
    // The removal has been made but not yet delivered, as the world has not run. With this
    // listener gone, only the child listener tells of it.
    value.reset();
    EXPECT_THAT(newReports(), ElementsAre("-a=7"));
}

TEST_F(DatabaseTest, NothingReachesACallerThatIsGoneButItsWriteLands) {
    server.set("consts/list", json("[1, 2, 3]"));
    Subscription once;
    // Ends its own subscription from inside the first report, so items 1 and 2 of the list must
    // not follow.
    once = database.reference("consts/list").onChildAdded([&](const auto& child) {
        once.reset();
        note()(child);
    });
    node.transact(scope, increment, note());
    node.get(scope, note());
    // Drops the callbacks of both calls above before any answer. The transaction itself still goes
    // to the server, as the last check shows.
    scope.reset();
    EXPECT_THAT(newReports(), ElementsAre("0=1"));
    EXPECT_EQ(server.get(node.path()).integer(), 1);
}

TEST_F(DatabaseTest, ATransactionIsDecidedByTheServersValueNotByItsGuess) {
    server.set(node.path(), json(R"({"seats": 3})"));
    const auto join = [](Value& room, int& seatsFound) {
        // Adding, and not assigning, reveals a count that is carried over between attempts: if the
        // second transaction first tried with 3 seats and then with 4, it would report 7. The
        // expected 4 requires a fresh count for each attempt.
        seatsFound += static_cast<int>(tree::asInteger(tree::child(room, "seats")).value_or(0));
        if (room.is_null() || seatsFound == 4) return Verdict::Abort;
        room = {{"seats", seatsFound + 1}, {"at", serverTimestamp()}};
        return Verdict::Commit;
    };
    std::vector<std::pair<Result<Snapshot>, int>> ends;
    for (int i = 0; i < 2; ++i) {
        node.transact<int>(scope, join, [&](const auto& result, int found) { ends.emplace_back(result, found); });
    }
    ASSERT_TRUE(world.runUntil([&] { return ends.size() == 2; }));
    // Also compares the timestamp, so the caller gets the time that the server filled in and not a
    // local guess.
    EXPECT_EQ(ends[0].first->value(), server.get(node.path()).value());
    EXPECT_EQ(ends[0].second, 3);
    EXPECT_EQ(codeOf(ends[1].first), ErrorCode::Aborted);
    EXPECT_EQ(ends[1].second, 4);
}

TEST_F(DatabaseTest, ATransactionThatThrowsOrAlwaysLosesEnds) {
    // The node is empty, and `as_bool` throws on a value that is not a boolean.
    EXPECT_EQ(codeOf(transact(node, [](Value& value) { return value.as_bool() ? Verdict::Commit : Verdict::Abort; })),
              ErrorCode::UserCodeException);
    int rival = 0;
    const auto outrun = [&](Value& value) {
        // Changes the node during every attempt, so the value that the attempt started from is out
        // of date by the time it is sent.
        server.set(node.path(), ++rival);
        return increment(value);
    };
    EXPECT_EQ(codeOf(transact(node, outrun)), ErrorCode::MaxRetries);
}

TEST_F(DatabaseTest, ALaterWriteDoesNotOvertakeATransactionOnItsNode) {
    server.set(node.path() + "/n", 10);
    // Not awaited, so it is still under way when its parent is set. In order, 10 becomes 11 and
    // then 100; if the write overtook it, the result would be 101.
    node.child("n").transact(scope, increment);
    ASSERT_TRUE(set(node, json(R"({"n": 100})")));
    world.run(1);
    EXPECT_EQ(server.get(node.path() + "/n").integer(), 100);
}

TEST_F(DatabaseTest, AWriteWhoseAnswerWasLostIsNotAppliedAgainEvenAfterARestart) {
    Outcome<Snapshot> counted;
    Outcome<std::monostate> written;
    phone.link().cutAt("time");
    node.child("n").transact(scope, increment, counted.take());
    node.child("word").set(scope, "mine", written.take());
    world.run(1);
    // Both writes have reached the server, while the next line shows that neither caller has heard
    // of it.
    ASSERT_EQ(server.get(node.path()).value(), json(R"({"n": 1, "word": "mine"})"));
    ASSERT_FALSE(counted.result || written.result);

    // Makes a second application visible: it would bring back `n` or turn the word into "mine"
    // again. The restart then requires the server to remember which writes it has already carried
    // out.
    server.set(node.path(), json(R"({"word": "theirs"})"));
    server.restart();
    phone.link().restore();
    ASSERT_TRUE(world.runUntil([&] { return counted.result && written.result; }));
    EXPECT_TRUE(*counted.result && *written.result);
    EXPECT_EQ(server.get(node.path()).value(), json(R"({"word": "theirs"})"));
}

TEST_F(DatabaseTest, WithoutAServerEveryCallFailsInTimeAndIsNotSentLater) {
    phone.link().cut();
    const double start = world.now();
    EXPECT_EQ(codeOf(set(node, 1)), ErrorCode::NetworkError);
    EXPECT_EQ(codeOf(set(node, 2)), ErrorCode::Disconnected);
    EXPECT_EQ(codeOf(transact(node, increment)), ErrorCode::Disconnected);
    EXPECT_EQ(codeOf(get(database.reference(kServerTimeOffset))), ErrorCode::Disconnected);
    // Four calls with fewer than 16 seconds each on average, so none may wait for the link to
    // return.
    EXPECT_LT(world.now() - start, 4 * 16);
    phone.link().restore();
    // None of the three failed writes may turn up once the link is back, since their callers were
    // told that they failed.
    EXPECT_FALSE(get(node)->exists());
}

TEST_F(DatabaseTest, NoticesASilentLinkButBearsASlowOne) {
    scope.keep(database.reference(kConnected).onValue(note()));
    EXPECT_THAT(newReports(), ElementsAre("connected=true"));
    phone.link().setDelay(1.5, 1);
    EXPECT_THAT(newReports(200), IsEmpty());
    phone.link().cut();
    // The delays above went unnoticed for 200 seconds, yet real silence must be noticed within 18.
    EXPECT_THAT(newReports(18), ElementsAre("connected=false"));
    phone.link().restore();
    EXPECT_THAT(newReports(15), ElementsAre("connected=true"));
}

TEST_F(DatabaseTest, StaysConnectedWhileItOnlyListensToABusyNode) {
    scope.keep(database.reference(kConnected).onValue(note()));
    scope.keep(node.onValue([](const auto&) {}));
    // The client sends nothing of its own accord for 90 seconds while changes pour in. One single
    // report means that the connection was not given up in between.
    for (int second = 0; second < 90; ++second) {
        server.set(node.path(), second);
        world.run(1);
    }
    EXPECT_THAT(newReports(), ElementsAre("connected=true"));
}

TEST_F(DatabaseTest, AWrongDeviceClockShowsInTheOffsetAndNotInPushKeys) {
    const std::string earlier = node.push().key();
    phone.link().setDelay(0.4);
    phone.setClockError(-3 * 3600);
    // A clock three hours slow needs an offset of plus 10,800,000 ms. The tolerance of 50 ms is
    // far below the link's delay, so the delay must not leak into the result.
    EXPECT_NEAR(get(database.reference(kServerTimeOffset))->integer().value(), 3 * 3'600'000, 50);
    // Keys made later must sort later, even though the device's clock went back three hours
    // between the two.
    EXPECT_LT(earlier.substr(0, 9), node.push().key().substr(0, 9));
}

// One user on many phones, so that all may write the same node.
TEST_F(CloudTest, ManyClientsIncrementingThroughCutLinksEndAtTheSuccessesReported) {
    constexpr int kPhones = 6;
    while (world.phones().size() < kPhones) world.addPhone();
    // No person is set for any browser, so all sign in as the same one and `ownNode` gives the
    // same path on every phone. `DatabaseTest` would have signed the first phone in as a guest.
    for (sim::Phone& each : world.phones()) ASSERT_TRUE(signIn(each, each.browser().credential(Provider::Google)));

    Random& dice = world.random();
    const double end = world.now() + 600;
    int successes = 0;
    int running = 0;
    // Each end starts the next transaction on that phone until the time is up. `running` then
    // falls to 0, which is the sign to compare the totals.
    const std::function<void(sim::Phone&)> count = [&](sim::Phone& on) {
        ++running;
        ownNode(on).transact(scope, increment, [&](const Result<Snapshot>& result) {
            --running;
            successes += result.ok();
            EXPECT_NE(codeOf(result), ErrorCode::NetworkError);
            if (world.now() < end) count(on);
        });
    };
    const std::function<void(sim::Link&)> disturb = [&](sim::Link& link) {
        const double up = dice.real(5, 10);
        // One cut in ten lasts a full minute, the others two seconds at most. The next cut is
        // planned only after the mending, so the cuts of one link do not overlap.
        const double down = dice.chance(0.1) ? 60 : dice.real(0.1, 2);
        scope.invoke("cut", up, [&] { link.cut(); });
        scope.invoke("mend", up + down, [&] {
            link.restore();
            disturb(link);
        });
    };
    for (sim::Phone& each : world.phones()) {
        each.link().setDelay(0.02, 0.2);
        count(each);
        disturb(each.link());
    }
    scope.invokeRepeating("restart", 17, 31, [&] { server.restart(); });

    ASSERT_TRUE(world.runUntil([&] { return running == 0; }, 900));
    EXPECT_GT(successes, 300);
    // A lost increment would leave the server below the tally, and one applied twice would put it
    // above.
    EXPECT_EQ(server.get(ownNode(phone).path()).integer(), successes);
}

}  // namespace
}  // namespace qorva::cloud
