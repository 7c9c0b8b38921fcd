/*
 * Runs a whole server core inside the test process and checks what callers are told, what the tree
 * holds and what outlives a restart. Most tests take a Rig, which joins the core to a clock that
 * moves only when a test moves it and to a store that can be told to fail; two tests build a Core
 * of their own to play one process among several. Requests are either posted, and answered once
 * the core is flushed or its commit ended by hand, or asked, which yields the answer at once. Time
 * is part of the checks: a test notes the clock, moves it on, and tells a repeated answer from a
 * fresh one by the time it carries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "server/rig.h"

namespace qorva::server {
namespace {

using namespace tree::wire;
using tree::child;
using tree::Object;
using tree::Value;
using Failure = FlakyStore::Failure;

// Takes the request by value, so the result is a separate object that a test can keep and send
// again with the same number. With settled left at 0 it declares none of the tests' numbers
// settled, as those start at 1.
Object numbered(Object write, int number, int settled = 0) {
    write["write"] = number;
    write["settled"] = settled;
    return write;
}

// Takes a commit apart into beginCommit, store and endCommit, so that it can look at the caller
// between them, when the write has been applied but is not yet stored.
TEST(Writes, AreAnsweredAndShownOnlyOnceCommitted) {
    Rig rig;
    rig.admin().ask(set("Users/ann", Object{{"coins", 100}}));
    Caller& ann = rig.connect("ann");
    const auto listener = ann.post(listen("Users/ann"));
    // The listen's own answer has to be out before the messages are cleared; otherwise it would be
    // counted among the three below.
    rig.core->flush();
    ann.received.clear();

    const auto write = ann.post(set("Users/ann/lastOpen", tree::serverTimestamp()));
    // The read is posted after the rows were taken, so it isn't part of what is being stored. It
    // must wait all the same, since its answer would give away a value that could still be lost.
    const std::vector<Row> rows = rig.core->beginCommit();
    const auto read = ann.post(get("Users/ann/lastOpen"));
    EXPECT_TRUE(ann.received.empty());

    rig.core->endCommit(rig.core->store(rows));
    rig.core->flush();
    // The change event, the write's answer and the read's answer, with the event first. An
    // assertion that stops the test is needed here because the next line indexes the messages.
    ASSERT_EQ(ann.received.size(), 3);
    EXPECT_EQ(child(ann.received[0], "event"), "change");
    EXPECT_EQ(child(ann.view(listener), "lastOpen"), rig.now);
    EXPECT_EQ(child(ann.answerTo(write), "time"), rig.now);
    EXPECT_EQ(child(ann.answerTo(read), "value"), rig.now);
    EXPECT_EQ(rig.admin("games1").read("Users"), nullptr) << "instances are trees of their own";
}

// Sends three numbered writes, undoes by hand what they did, restarts, and sends them again under
// the same client key. What comes back must be the old outcomes, and the tree must stay as the
// admin left it.
TEST(Writes, ThatAreSentAgainLandOnceAlsoAcrossARestart) {
    Rig rig;
    rig.admin().ask(set("Users/ann", Object{{"coins", 100}}));
    // Expects lastOpen to be absent. Once the admin has removed it below, a repeat that wasn't
    // recognised would succeed a second time and bring the 1 back.
    const Object first = numbered(compareAndSet("Users/ann/lastOpen", nullptr, 1), 1);
    const Object refused = numbered(set("Users/ann/coins", 5), 2);
    const Object third = numbered(set("Users/ann/messagingtoken", 1), 3);
    Caller& before = rig.connect("ann", "default", "ann's phone");
    for (const Object& write : {first, refused, third}) before.ask(write);
    // Makes a second landing visible: lastOpen is gone and messagingtoken is 7, so a repeated
    // write 1 or 3 would show up in the final read.
    rig.admin().ask(update("Users/ann", {{"lastOpen", nullptr}, {"messagingtoken", 7}}));
    const std::int64_t written = rig.now;

    // Moves the clock away from the time of the writes, so that an answer carrying the earlier
    // time can only come from a receipt.
    rig.now += 5000;
    rig.restart();
    Caller& zombie = rig.connect("ann", "default", "ann's phone");
    // The same client key connects twice, and the newer connection takes over: the older one is
    // closed, so writes under one key come from one connection at a time.
    Caller& after = rig.connect("ann", "default", "ann's phone");
    EXPECT_TRUE(zombie.closed);
    EXPECT_EQ(child(after.ask(first), "time"), written);
    // Number 2 isn't tried again now that number 3 has landed, for it would then take effect out
    // of order. The coins in the read below are still 100.
    EXPECT_EQ(after.outcome(refused), "overtaken");
    EXPECT_EQ(after.outcome(third), "ok");
    EXPECT_EQ(after.read("Users/ann"), json(R"({"coins":100,"messagingtoken":7})"));

    // Sixteen minutes later no receipt is left, so receipts don't pile up in the vault for clients
    // that never return.
    rig.pass(16 * 60'000);
    EXPECT_TRUE(rig.core->vault().keys("receipts").empty());
}

// Ann and Eve use the same client key and the same write number 5. A receipt looked up by key and
// number alone would mix them up, so each step checks that the user counts too.
TEST(Writes, AreRecognisedOnlyForTheUserWhoSentThem) {
    Rig rig;
    for (const char* user : {"Users/ann", "Users/eve"}) rig.admin().ask(set(user, Object{{"coins", 100}}));
    const Object anns = numbered(compareAndSet("Users/ann/lastOpen", nullptr, 1), 5);
    rig.connect("ann", "default", "ann's phone").ask(anns);
    const std::int64_t written = rig.now;
    rig.now += 1000;

    // Eve has learnt the key. Her writes are her own, and settle nothing of Ann's.
    Caller& eve = rig.connect("eve", "default", "ann's phone");
    // Answered with the present time, 1000 ms after Ann's write, which shows that this write
    // landed and that Ann's receipt wasn't taken for it.
    EXPECT_EQ(child(eve.ask(numbered(set("Users/eve/lastOpen", 1), 5)), "time"), rig.now);
    // Declares numbers up to 80 settled. Were that applied to the key as a whole, Ann's receipt
    // for number 5 would go with it and the last check would fail.
    EXPECT_EQ(eve.outcome(numbered(set("Users/eve/messagingtoken", 1), 90, 80)), "ok");
    EXPECT_EQ(rig.admin().read("Users/eve"), json(R"({"coins":100,"lastOpen":1,"messagingtoken":1})"));
    EXPECT_EQ(child(rig.connect("ann", "default", "ann's phone").ask(anns), "time"), written);
}

TEST(Writes, AreRecognisedByReceiptsOfTheFormerForm) {
    Rig rig;
    rig.admin().ask(set("Users/ann", Object{{"coins", 100}}));
    // The older shape is a plain list of number and time pairs under the client key, with no user
    // in it: write 3 landed at 1000 and write 4 at 2000.
    rig.core->vault().set("receipts/ann's phone", json(R"([[3, 1000], [4, 2000]])"));
    // Flushed first so that the hand-made receipts are in the store when the restarted core loads
    // it.
    rig.core->flush();
    rig.restart();
    Caller& ann = rig.connect("ann", "default", "ann's phone");
    EXPECT_EQ(child(ann.ask(numbered(set("Users/ann/lastOpen", 3), 3)), "time"), 1000);
    // Settles up to 3 only, so the receipt for 4 has to stay. The next line relies on it: number 4
    // is answered with its old time, 2000, though number 5 has landed since, and lastOpen remains
    // 5.
    EXPECT_EQ(ann.outcome(numbered(set("Users/ann/lastOpen", 5), 5, 3)), "ok");
    EXPECT_EQ(child(ann.ask(numbered(set("Users/ann/lastOpen", 4), 4, 3)), "time"), 2000);
    EXPECT_EQ(ann.read("Users/ann/lastOpen"), 5);

    rig.pass(16 * 60'000);
    EXPECT_TRUE(rig.core->vault().keys("receipts").empty());
}

// Runs the same story for a store that fails before it has stored and for one that fails
// afterwards. In both cases a caller told "unavailable" must not find the write in the tree later,
// not even after a restart.
TEST(FailedStorage, FailsWritesShowsNothingAndRecovers) {
    for (const Failure failure : {Failure::BeforeStoring, Failure::AfterStoring}) {
        Rig rig;
        rig.admin().ask(set("Users/ann", Object{{"coins", 100}}));
        Caller& ann = rig.connect("ann");
        Caller& newcomer = rig.connect("");
        const Object durable = numbered(set("Users/ann/photo", "1"), 1);
        ann.ask(durable);
        ann.post(listen("Users/ann"));
        // A second listener, on an ordered query over all users. Photo "2" would change what it
        // shows too, so the search through the messages below covers both kinds of listener.
        ann.ask(listen("Users", {.orderBy = "photo", .last = 1}));
        ann.received.clear();

        rig.store.failure = failure;
        // These four requests go into one failing flush and must fare differently: the new write
        // and the guest fail, the resent write is answered from its receipt, and the read gives
        // the value from before the lost write.
        const auto lost = ann.post(numbered(set("Users/ann/photo", "2"), 2));
        const auto resent = ann.post(durable);
        const auto read = ann.post(get("Users/ann/photo"));
        const auto guest = newcomer.post({{"op", "guest"}});
        rig.core->flush();
        EXPECT_EQ(ann.outcomeOf(lost), "unavailable");
        EXPECT_EQ(ann.outcomeOf(resent), "ok");
        EXPECT_EQ(child(ann.answerTo(read), "value"), "1");
        EXPECT_EQ(newcomer.outcomeOf(guest), "unavailable");
        // Signed-in guests may read users, so this refusal shows that the connection wasn't left
        // signed in to an account that was never stored.
        EXPECT_EQ(newcomer.read("Users/ann"), "permission-denied");
        // The quotes belong to what is searched for, so a bare number 2 in a message, such as an
        // id, doesn't match; only the lost photo would.
        for (const Value& message : ann.received)
            EXPECT_THAT(tree::serialise(message), testing::Not(testing::HasSubstr(R"("2")")));
        EXPECT_EQ(rig.core->httpGet("/health").status, 503);

        rig.store.failure = Failure::None;
        // Letting a second pass is enough for the core to recover without a restart: health goes
        // from 503 back to 200 and writes are taken again.
        rig.pass(1000);
        EXPECT_EQ(rig.core->httpGet("/health").status, 200);
        EXPECT_EQ(ann.outcome(set("Users/ann/username", "Ann")), "ok");
        rig.restart();
        EXPECT_EQ(rig.admin().read("Users/ann"), json(R"({"coins":100,"photo":"1","username":"Ann"})"));
    }
}

TEST(Accounts, AGuestComesBackByTokenOnAnyInstanceAfterARestart) {
    Rig rig;
    const Value guest = rig.connect("").ask({{"op", "guest"}});
    const std::string token = *tree::asText(child(guest, "token"));
    const std::string record = "Users/" + *tree::asText(tree::at(guest, "account/uid"));
    // From here on the account can only come from the store, and the token from its holder, as the
    // core that made both is gone.
    rig.restart();

    EXPECT_EQ(child(rig.connect("").ask(auth(token)), "account"), child(guest, "account"));
    for (const char* instance : {"default", "games2"}) {
        // Instances hold separate trees, so the guest's record is written in each one. Reading it
        // is refused before the token is shown and allowed after, which ties the permission to the
        // token.
        rig.admin(instance).ask(set(record + "/photo", "1"));
        Caller& caller = rig.connect("", instance);
        EXPECT_EQ(caller.outcome(get(record)), "permission-denied");
        caller.ask(auth(token));
        EXPECT_EQ(caller.outcome(get(record)), "ok");
    }
}

// Opens connections with both generations of token, the guest's first one and the one renewed by
// signing in with it, on two instances. A single sign-out must end both tokens and close the
// connections they opened, but leave an unrelated guest alone.
TEST(Accounts, SigningOutEndsEveryTokenMadeBeforeAlsoAfterARestart) {
    Rig rig;
    const Value guest = rig.connect("").ask({{"op", "guest"}});
    const std::string first = *tree::asText(child(guest, "token"));
    const std::string uid = *tree::asText(tree::at(guest, "account/uid"));
    rig.admin().ask(set("Users/" + uid + "/photo", "1"));
    Caller& phone = rig.connect("");
    const std::string renewed = *tree::asText(child(phone.ask(auth(first)), "token"));
    Caller& table = rig.connect("", "games2");
    table.ask(auth(first));
    Caller& tablet = rig.connect("");
    tablet.ask(auth(renewed));
    Caller& stranger = rig.connect("");
    stranger.ask({{"op", "guest"}});
    const auto listener = phone.post(listen("Users/" + uid));
    EXPECT_EQ(phone.outcome({{"op", "signOut"}}), "ok");
    // The connection stays open but no longer has a user, so its listener on the user's record now
    // shows nothing.
    EXPECT_EQ(phone.view(listener), nullptr);
    // The connections that the ended tokens opened are closed, on every instance; the one that signed out stays.
    EXPECT_TRUE(table.closed);
    EXPECT_TRUE(tablet.closed);
    EXPECT_FALSE(phone.closed);
    EXPECT_FALSE(stranger.closed);
    EXPECT_EQ(stranger.outcome(get("Users")), "ok");

    rig.restart();
    for (const char* instance : {"default", "games2"}) {
        for (const std::string& token : {first, renewed}) {
            Caller& caller = rig.connect("", instance);
            EXPECT_EQ(caller.outcome(auth(token)), "invalid-token") << instance;
            EXPECT_EQ(caller.outcome(get("Users/" + uid)), "permission-denied");
        }
    }
    // Made with a count of 2 sign-outs where the server has counted one. It is accepted, so a
    // token needs a count no lower than the server's, not an equal one.
    const std::string later = Tokens("secret").issue({uid}, rig.now, 2);
    const Value again = rig.connect("").ask(auth(later));
    EXPECT_EQ(child(again, "account"), child(guest, "account")) << "a token made after the sign-outs";
    EXPECT_EQ(rig.connect("").outcome(auth(*tree::asText(child(again, "token")))), "ok");
}

// A sign-out elsewhere than on the default instance ends nothing, so it is refused, naming where it goes; the
// connection that sent it is signed out all the same.
TEST(Accounts, ASignOutOnAGameInstanceIsRefusedAndEndsNoToken) {
    Rig rig;
    const Value guest = rig.connect("").ask({{"op", "guest"}});
    const std::string token = *tree::asText(child(guest, "token"));
    const std::string uid = *tree::asText(tree::at(guest, "account/uid"));
    // Seats the guest in a game, so that reading it hangs on being signed in as this user: allowed
    // before the sign-out, refused after it.
    rig.admin("games2").ask(set("QorvaGame/Games/g/players/0/playerId", uid.c_str()));
    Caller& table = rig.connect("", "games2");
    table.ask(auth(token));
    ASSERT_EQ(table.outcome(get("QorvaGame/Games/g")), "ok");

    const Value answer = table.ask({{"op", "signOut"}});
    EXPECT_EQ(errorOf(answer), Error::BadRequest);
    EXPECT_THAT(tree::asText(child(answer, "message")).value_or(""), testing::HasSubstr("default instance"));
    EXPECT_EQ(table.outcome(get("QorvaGame/Games/g")), "permission-denied");
    EXPECT_EQ(rig.connect("").outcome(auth(token)), "ok");
    EXPECT_EQ(rig.connect("", "games2").outcome(auth(token)), "ok");
}

// What the default instance's process tells a process of other instances (host/sign_out_news.h), as the latter sees it.
TEST(Accounts, ASignOutHeardFromTheDefaultsProcessEndsTokensAndConnectionsAlsoAfterARestart) {
    Rig rig;
    const Value guest = rig.connect("").ask({{"op", "guest"}});
    const std::string first = *tree::asText(child(guest, "token"));
    const std::string uid = *tree::asText(tree::at(guest, "account/uid"));

    // Declared outside the core so that it outlives it: start() replaces the core over the same
    // store, which is what makes a restart here.
    FlakyStore store;
    std::optional<Core> games;
    const auto start = [&] {
        games.reset();
        games.emplace(store, CoreSettings{.secret = "secret", .instances = {"games1"}},
                      Environment{[&] { return rig.now; }, [] { return 4U; }});
    };
    // A deque keeps its elements in place as it grows, so the references handed out stay valid.
    // The client key is numbered by the count of callers because two connections with one key
    // would close one another.
    const auto connect = [&](std::deque<Caller>& callers) -> Caller& {
        Caller& caller = callers.emplace_back(*games, "games1", "phone", Identity());
        caller.ask(hello("client-" + std::to_string(callers.size())));
        return caller;
    };
    start();
    std::deque<Caller> callers;
    Caller& table = connect(callers);
    EXPECT_EQ(table.outcome(auth(first)), "ok");
    Caller& other = connect(callers);
    // The control case: a token for a user whom no sign-out concerns. No account is made for this
    // user, and this core, which doesn't host the default instance, accepts the signature alone.
    const std::string others = Tokens("secret").issue({"someone"}, rig.now);
    EXPECT_EQ(other.outcome(auth(others)), "ok");

    const Object told{{"op", "signedOut"}, {"uid", uid}, {"signOuts", 1}};
    // A signed-in user's word isn't taken for a sign-out, and the attempt ends nothing. Only the
    // privileged connection below is believed.
    EXPECT_EQ(table.outcome(told), "permission-denied");
    EXPECT_FALSE(table.closed);
    Caller& home = callers.emplace_back(*games, "games1", "default's process", Identity{.privileged = true});
    // A uid with a slash in it would name a path rather than a user, so it is refused even from
    // the privileged connection.
    EXPECT_EQ(home.outcome(Object{{"op", "signedOut"}, {"uid", "a/b"}, {"signOuts", 1}}), "bad-request");
    EXPECT_EQ(home.outcome(told), "ok");
    EXPECT_TRUE(table.closed);
    EXPECT_FALSE(other.closed);
    EXPECT_EQ(connect(callers).outcome(auth(first)), "invalid-token");

    // The callers were made on the core that start() is about to destroy, so they go first.
    // Clearing also starts the client keys at 1 again.
    callers.clear();
    start();
    EXPECT_EQ(connect(callers).outcome(auth(first)), "invalid-token") << "after a restart";
    EXPECT_EQ(connect(callers).outcome(auth(others)), "ok");
    // One sign-out has been heard of, so a token with a count of 1 was made after it and is good,
    // while the first token was made before it.
    EXPECT_EQ(connect(callers).outcome(auth(Tokens("secret").issue({uid}, rig.now, 1))), "ok");
    callers.clear();
}

// Where other processes host instances, the default instance's core keeps each sign-out that they have yet to hear
// of (host/sign_out_news.h) in the sign-out's own commit, a user once, and takes no more users than its limit.
TEST(Accounts, TheSignOutsThatOtherProcessesHaveYetToHearOfAreKeptUpToALimit) {
    using Untold = std::vector<std::pair<std::string, std::int64_t>>;
    FlakyStore store;
    std::optional<Core> core;
    std::deque<Caller> callers;
    const std::int64_t now = 1'800'000'000'000;
    const auto start = [&] {
        callers.clear();
        core.reset();
        // The random source counts upwards, so that each draw differs and the three guests get
        // uids and keys of their own. The limit of two untold users is what the third sign-out
        // below runs into.
        core.emplace(store,
                     CoreSettings{.secret = "secret",
                                  .instances = {"default"},
                                  .limits = {.untoldSignOuts = 2},
                                  .tellsOtherProcesses = true},
                     Environment{[&] { return now; }, [drawn = std::uint64_t{0}]() mutable { return ++drawn; }});
    };
    const auto connect = [&]() -> Caller& {
        Caller& caller = callers.emplace_back(*core, "default", "phone", Identity());
        caller.ask(hello("client-" + std::to_string(callers.size())));
        return caller;
    };
    // Sorted, because the order in which the core lists them is not part of what is tested.
    const auto untold = [&] {
        Untold found = core->accounts().untold();
        std::ranges::sort(found);
        return found;
    };
    start();
    std::vector<std::pair<std::string, std::string>> guests;  // Uid and token.
    for (int made = 0; made < 3; ++made) {
        const Value guest = connect().ask({{"op", "guest"}});
        guests.emplace_back(*tree::asText(tree::at(guest, "account/uid")), *tree::asText(child(guest, "token")));
    }
    // Sorting by uid makes ann, bob and cat follow the same order as the sorted untold list, so
    // that the expected lists can be written out in that order.
    std::ranges::sort(guests);
    const auto& [ann, annToken] = guests[0];
    const auto& [bob, bobToken] = guests[1];
    const auto& [cat, catToken] = guests[2];
    const auto signOut = [&](const std::string& token) {
        Caller& caller = connect();
        caller.ask(auth(token));
        return caller.outcome({{"op", "signOut"}});
    };
    EXPECT_EQ(signOut(annToken), "ok");
    EXPECT_EQ(signOut(bobToken), "ok");
    EXPECT_EQ(signOut(catToken), "unavailable") << "a third user, beyond the limit";
    EXPECT_EQ(connect().outcome(auth(catToken)), "ok") << "a refused sign-out ends nothing";
    // The first token of ann has ended, so this one carries a count of 1. Her second sign-out
    // raises her kept entry to 2 and needs no further place, which is why the full list doesn't
    // refuse it.
    EXPECT_EQ(signOut(Tokens("secret").issue({ann}, now, 1)), "ok") << "a user who is kept already";
    EXPECT_EQ(connect().outcome(auth(annToken)), "invalid-token");

    start();
    EXPECT_EQ(untold(), (Untold{{ann, 2}, {bob, 1}}));
    // Bob's count matches and his entry goes, freeing a place for cat. Ann was told up to 1 while
    // her entry stands at 2, so hers must stay or her second sign-out would never be passed on.
    core->accounts().told(bob, 1);
    core->accounts().told(ann, 1);
    core->flush();
    EXPECT_EQ(signOut(catToken), "ok");
    start();
    EXPECT_EQ(untold(), (Untold{{ann, 2}, {cat, 1}})) << "the later sign-out of ann is still to tell";
    EXPECT_EQ(connect().outcome(auth(catToken)), "invalid-token");
}

TEST(Accounts, ABadTokenIsRefusedAndSignsOut) {
    Rig rig;
    const Identity admin{.privileged = true};
    const std::string good = Tokens("secret").issue(admin, rig.now);
    const std::string user = Tokens("secret").issue({"ann"}, rig.now);
    // Cuts out the middle part with both its dots: from "h.c.s" it takes ".c.". A header put in
    // front then makes a token whose signature is empty.
    const std::string claims = good.substr(good.find('.'), good.rfind('.') - good.find('.') + 1);
    // Shows that the well-made token works, without which the refusals below would prove little
    // about what was changed in each.
    EXPECT_EQ(rig.connect("").outcome(auth(good)), "ok");

    for (const std::string& token : {
             Tokens("another secret").issue(admin, rig.now),
             Tokens("secret").issue(admin, rig.now - 301'000),
             "eyJhbGciOiJub25lIn0" + claims,  // {"alg":"none"}
             good.substr(0, good.rfind('.')) + user.substr(user.rfind('.')),
             user,  // Well signed, but there is no such account.
             std::string(".."),
             std::string(),
         }) {
        // Each token is tried on a connection that is already signed in as bob. A failed sign-in
        // must not leave the earlier user in place, so his own record is refused afterwards.
        Caller& caller = rig.connect("bob");
        EXPECT_EQ(caller.outcome(auth(token)), "invalid-token") << token;
        EXPECT_EQ(caller.read("Users/bob"), "permission-denied");
    }
}

TEST(BadInput, GetsAnErrorOrAClosedConnection) {
    Rig rig;
    rig.admin().ask(set("Users/ann", Object{{"coins", 100}}));
    // Forty levels still parse as a message, and only the value is refused; the hundred levels in
    // the table close the connection instead.
    const std::string deep = std::string(40, '[') + '1' + std::string(40, ']');
    // Pairs a raw message with its outcome. "closed" stands for a message that can't be answered
    // by id; the others carry id 9, by which the answer is found. Bounds are tried from both
    // sides: 9223372036854775807 is kept and 9223372036854775808 refused, while 1e19, written as a
    // floating-point number, is kept. An empty key within update's values names the node itself
    // and is accepted.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"not json", "closed"},
        {"[1]", "closed"},
        {R"({"op":"ping"})", "closed"},
        {"{\"id\":9,\"op\":\"\xff\"}", "closed"},
        {R"({"id":9,"op":"ping","x":)" + std::string(100, '[') + std::string(100, ']') + '}', "closed"},
        {R"({"id":9,"op":"ping","x":")" + std::string(300'000, 'x') + "\"}", "closed"},
        {R"({"id":9,"op":"dance"})", "bad-request"},
        {R"({"id":9,"op":"get"})", "bad-request"},
        {R"({"id":9,"op":"get","path":"Users/../x"})", "bad-request"},
        {R"({"id":9,"op":"get","path":"Users","last":0})", "bad-request"},
        {R"({"id":9,"op":"get","path":"Users","startAt":1})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/a"})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann","value":{"a/b":1}})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/a","value":)" + deep + '}', "bad-request"},
        {R"({"id":9,"op":"update","path":"Users/ann","values":{"a":1,"a/b":2}})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":")" + std::string(40'000, 'x') + "\"}", "too-big"},
        // Numbers that would be kept as other numbers, or as nothing
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":1e400})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":{"a":-1e400}})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":9223372036854775808})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":18446744073709551617})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/photo","value":-9223372036854775809})", "bad-request"},
        {R"({"id":9,"op":"cas","path":"Users/ann/photo","expected":1e999,"value":1})", "bad-request"},
        {R"({"id":9,"op":"set","path":"Users/ann/messagingtoken","value":[9223372036854775807,-9223372036854775808,1e19]})",
         "ok"},
        // Empty keys in a path, which would name another node
        {R"({"id":9,"op":"set","path":"Users//ann/photo","value":"1"})", "bad-request"},
        {R"({"id":9,"op":"set","path":"/Users/ann/photo","value":"1"})", "bad-request"},
        {R"({"id":9,"op":"get","path":"Users/ann/"})", "bad-request"},
        {R"({"id":9,"op":"get","path":"/"})", "bad-request"},
        {R"({"id":9,"op":"update","path":"Users/ann","values":{"photo/":"1"}})", "bad-request"},
        {R"({"id":9,"op":"update","path":"","values":{"Users//ann/photo":"1"}})", "bad-request"},
        {R"({"id":9,"op":"get","path":"Users","orderBy":"a//b"})", "bad-request"},
        {R"({"id":9,"op":"update","path":"","values":{"Users/ann/photo":"1"}})", "ok"},
        {R"({"id":9,"op":"update","path":"Users/ann/photo","values":{"":"1"}})", "ok"},
    };
    // Each case gets a new connection, since several of them end theirs. The tree is shared, so
    // whatever a refused case had written would turn up in the final read.
    for (const auto& [message, expected] : cases) {
        Caller& ann = rig.connect("ann");
        // Handed to the core as raw text, because the other helpers build their requests from JSON
        // values and couldn't send a broken message.
        rig.core->receive(ann.session, message);
        rig.core->flush();
        EXPECT_EQ(ann.closed ? "closed" : ann.outcomeOf(9), expected) << message.substr(0, 80);
    }
    EXPECT_EQ(rig.connectSilently().outcome(get("consts")), "bad-request");
    EXPECT_EQ(rig.admin().read(""),
              json(R"({"Users":{"ann":{"coins":100,"messagingtoken":[9223372036854775807,-9223372036854775808,1e19],)"
                   R"("photo":"1"}}})"))
        << "nothing but what was asked in good form";
}

TEST(Limits, GuestsAndRoomGuessesAreRationed) {
    // The long silence limit keeps the connections open while the test lets half an hour pass.
    Rig rig({.silenceMs = 24 * 3'600'000, .guestsPerHour = 2, .roomGuessesPerMinute = 3});
    const Object guest{{"op", "guest"}};
    Caller& one = rig.connect("");
    for (const char* expected : {"ok", "ok", "rate-limited"}) EXPECT_EQ(one.outcome(guest), expected);
    EXPECT_EQ(rig.connect("elsewhere").outcome(guest), "ok");

    rig.admin().ask(set("QorvaGame/PrivateRooms", json(R"({"mine":{"player1":{"playerId":"ann"}},"real":{"a":1}})")));
    Caller& ann = rig.connect("ann");
    EXPECT_EQ(ann.outcome(get("QorvaGame/PrivateRooms/aaaa")), "ok");
    EXPECT_EQ(ann.outcome(listen("QorvaGame/PrivateRooms/aaab/player1")), "ok");
    // A conflict reveals that the room exists as surely as a read does, so this counts as ann's
    // third guess and the next look at the same room is refused. The room where she is a player
    // costs no guess.
    EXPECT_EQ(ann.outcome(compareAndSet("QorvaGame/PrivateRooms/real", nullptr, nullptr)), "conflict");
    EXPECT_EQ(ann.outcome(get("QorvaGame/PrivateRooms/real")), "rate-limited");
    EXPECT_EQ(ann.outcome(get("QorvaGame/PrivateRooms/mine")), "ok");

    // Behind ann's address, others still have their own tries, up to 16 users' worth in all.
    std::deque<Caller> neighbours;
    int admitted = 0;
    for (int user = 0; user < 20; ++user) {
        Caller& each = neighbours.emplace_back(*rig.core, "default", "address of ann", Identity{std::to_string(user)});
        each.ask(hello(rig.core->environment().randomKey(12)));
        for (int guess = 0; guess < 3; ++guess) admitted += each.outcome(get("QorvaGame/PrivateRooms/nope")) == "ok";
    }
    // Twenty users make 60 tries. The address has 16 times 3, which is 48, and ann has already
    // used 3 of them, so 45 get through.
    EXPECT_EQ(admitted, 16 * 3 - 3);
    EXPECT_EQ(rig.connect("bob").outcome(get("QorvaGame/PrivateRooms/nope")), "ok") << "from another address";

    // Allowances come back bit by bit: at two guests an hour, half an hour is worth one guest.
    rig.pass(1'800'000);
    EXPECT_EQ(one.outcome(guest), "ok");
    EXPECT_EQ(ann.outcome(get("QorvaGame/PrivateRooms/real")), "ok");
}

TEST(Limits, OneConnectionCanOnlyCostSoMuch) {
    Rig rig({.readBytes = 3000, .unsentBytes = 10'000, .listenersPerConnection = 2, .bytesPerSecond = 10'000});
    for (int user = 0; user < 100; ++user) rig.admin().ask(set("Users/u" + std::to_string(user) + "/coins", user));
    Caller& ann = rig.connect("ann");
    EXPECT_EQ(ann.read("Users"), "too-big");
    // Only one user is asked for, but without an index on photo all of them would have to be read.
    // By coins the same question reads a single entry.
    EXPECT_EQ(ann.read("Users", {.orderBy = "photo", .last = 1}), "too-big");
    EXPECT_EQ(ann.read("Users", {.orderBy = "coins", .last = 1}), json(R"({"u99":{"coins":99}})")) << "from the index";
    for (const char* expected : {"ok", "ok", "too-big"}) EXPECT_EQ(ann.outcome(listen("consts")), expected);

    Object paths;
    while (paths.size() < 65) paths["key" + std::to_string(paths.size())] = 1;
    EXPECT_EQ(ann.outcome(update("Users/ann", paths)), "too-big");

    Caller& greedy = rig.connect("greedy");
    greedy.ask(listen("Users", {.orderBy = "coins", .last = 20}));
    for (int write = 0; write < 200; ++write) rig.admin().ask(set("Users/u1/lastOpen", write));
    EXPECT_TRUE(greedy.closed) << "its listener is run again for everybody's writes";

    Caller& flooder = rig.connect("flooder");
    // Yields how long the core wants the sender to wait before its next message. The flooder
    // ignores it, and the pause grows from none to over 1000 until the connection is closed.
    const auto ping = [&] { return rig.core->receive(flooder.session, R"({"id":1,"op":"ping"})").count(); };
    EXPECT_EQ(ping(), 0);
    for (int sent = 0; sent < 100; ++sent) ping();
    EXPECT_GT(ping(), 1000);
    for (int sent = 0; sent < 1000; ++sent) ping();
    rig.core->flush();
    EXPECT_TRUE(flooder.closed);

    Caller& silent = rig.connect("silent");
    rig.pass(40'000);
    // The ping halves ann's silence: she has been quiet for 40 seconds at the end, the other
    // connection for 80.
    ann.ask({{"op", "ping"}});
    rig.pass(40'000);
    EXPECT_TRUE(silent.closed);
    EXPECT_FALSE(ann.closed);
}

// Puts a list of 10,000 items in a game and sends requests that are short themselves but make the
// server handle the whole list. The charge must follow the work, not the length of the message.
TEST(Limits, SmallRequestsPayForTheWorkThatTheyCause) {
    Rig rig({.bytesPerSecond = 100'000});
    const tree::Path action("QorvaGame/Games/g/actions/current action");
    const boost::json::array list(10'000, 0);
    rig.admin().ask(update("QorvaGame/Games/g", {{"players/0/playerId", "ann"}, {"actions/current action/a", list}}));
    // Opens a new connection for each request, all for ann, so a pause that carries over from one
    // call to another is counted by something wider than the connection.
    const auto pauseAfter = [&](Object request) {
        request["id"] = 100;
        return rig.core->receive(rig.connect("ann").session, tree::serialise(request)).count();
    };
    Object edits;
    while (edits.size() < 20) edits[std::to_string(edits.size())] = 0;
    EXPECT_EQ(pauseAfter(get(action / "a/0")), 0);
    EXPECT_GT(pauseAfter(update(action / "a", edits)), 1000);
    EXPECT_GT(pauseAfter(get(action / "a", {.last = 1})), 1000);

    // Uses up what the address has left. The small read that cost no pause above now has to wait,
    // though its connection is new.
    for (int connection = 0; connection < 5; ++connection) pauseAfter(update(action / "a", edits));
    EXPECT_GT(pauseAfter(get(action / "a/0")), 0) << "a new connection from the same address";

    Caller& listening = rig.connect("ann");
    listening.ask(listen(action));
    // Each move changes only b, a small number beside the long list. The listener watches the node
    // that holds both and is closed for what these writes cost.
    for (int move = 0; move < 200; ++move) rig.admin().ask(set(action / "b", move));
    EXPECT_TRUE(listening.closed);
}

TEST(Limits, NobodyFillsTheServerWithRecords) {
    Rig rig({.silenceMs = 24 * 3'600'000, .addedBytesPerHour = 5000});
    // The player's name pads the record, so bytes sets its approximate size while the other fields
    // stay alike.
    const auto room = [](const std::string& id, std::size_t bytes) {
        return set("QorvaGame/rooms/" + id, Object{{"id", id},
                                                   {"selectedShots", 5},
                                                   {"full_grade", "False_0"},
                                                   {"players", boost::json::array{"ann"}},
                                                   {"playersnames", {{"ann", std::string(bytes, 'x')}}}});
    };
    rig.admin().ask(update("QorvaGame/Games/g", {{"players/0/playerId", "ann"},
                                                 {"actions/current action/gamestatus", "init"},
                                                 {"onlinestatus/players/ann", true}}));
    Caller& ann = rig.connect("ann");
    EXPECT_EQ(ann.outcome(room("a", 3000)), "ok");
    EXPECT_EQ(ann.outcome(room("b", 3000)), "rate-limited");
    // Room a already holds about 3000 bytes, so this adds some 3000 more, which together with the
    // first 3000 is above the 5000 allowed. Growing a record counts like making one, while the
    // next write only changes a value in place and passes.
    EXPECT_EQ(ann.outcome(room("a", 6000)), "rate-limited");
    EXPECT_EQ(ann.outcome(set("QorvaGame/Games/g/onlinestatus/players/ann", false)), "ok");
    rig.pass(3'600'000);
    EXPECT_EQ(ann.outcome(room("b", 3000)), "ok");
    EXPECT_EQ(rig.connect("ann", "games1").outcome(room("c", 1)), "permission-denied") << "nobody would clear it away";
}

}  // namespace
}  // namespace qorva::server
