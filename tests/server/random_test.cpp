// Seeded random play against the core. Worth running under the sanitizers.
#include <gtest/gtest.h>

#include "server/log.h"
#include "server/rig.h"
#include "server/services/app_services.h"

namespace qorva::server {
namespace {

using namespace tree::wire;
using tree::Object;
using tree::Path;
using tree::Query;
using tree::Value;

// Paths above, at and below the records of each depth, with few enough keys that they meet.
class Dice {
public:
    // The seed alone decides every roll, so a failing run can be repeated from its number.
    explicit Dice(unsigned seed) : random_(seed) {}

    // Gives 0 to count - 1; a count of 0 would divide by zero.
    std::size_t below(std::size_t count) { return random_() % count; }
    template <class Items>
    auto pick(const Items& items) {
        // Returns a copy, so it can pick from a temporary array.
        return *(std::begin(items) + below(std::size(items)));
    }

    std::string key() { return pick(std::array{"0", "1", "a", "a b", "coins", "id", "actions", "players", "photo"}); }

    Path path() {
        Path made = pick(std::array{"", "Users", "Users/a", "QorvaGame", "QorvaGame/Games", "QorvaGame/Games/a",
                                    "QorvaGame/Games/a/actions", "QorvaGame/PrivateRooms/a"});
        // Adds up to two keys to the base, so "Users/a" may become "Users/a/coins/1".
        for (std::size_t more = below(3); more > 0; --more) made = made / key();
        return made;
    }

    Value value(int depth = 3) {
        // Plain values end the recursion: surely at depth 0, and one time in three above it.
        if (depth == 0 || below(3) == 0) return pick(std::array<Value, 7>{nullptr, 1, 2, 3, 2.5, "a", true});
        Object map;
        for (std::size_t more = below(4); more > 0; --more) map[key()] = value(depth - 1);
        // The map may be empty or hold nulls, which say the same as a missing key, so it is
        // brought to one form before it is compared.
        return tree::normalised(map);
    }

    Query query() {
        // Half of the reads are plain. The others get an order, each bound one time in three, and
        // a limit of one or two children two times in three.
        if (below(2) == 0) return {};
        Query made{.orderBy = pick(std::array{"coins", "id", "a"})};
        if (below(3) == 0) made.startAt = value(0);
        if (below(3) == 0) made.endAt = value(0);
        if (below(3) > 0) made.last = 1 + below(2);
        return made;
    }

private:
    std::mt19937 random_;
};

// Failed commits are part of the play, so the log is silent meanwhile and set back for the tests
// that follow.
class RandomPlay : public testing::Test {
    void SetUp() override { setLogLevel(LogLevel::Off); }
    void TearDown() override { setLogLevel(LogLevel::Warning); }
};

// Commits overlap with further writes, and some fail. The model is one plain value that takes the acknowledged writes.
TEST_F(RandomPlay, ReadsListenersAndTheStoreAllAgreeWithAPlainTree) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        Rig rig;
        Caller& admin = rig.admin();
        Value model;
        std::map<std::int64_t, ReadRequest> listeners;
        for (int round = 0; round < 40; ++round) {
            std::map<std::int64_t, Edit> writes;
            // One random write and, one time in four, a new listener. It runs before, during and
            // after a commit, so that writes pile up on rows whose fate is still open.
            const auto act = [&] {
                const Edit edit{dice.path(), dice.value()};
                writes[admin.post(set(edit.path, edit.value))] = edit;
                const ReadRequest read{dice.path(), dice.query()};
                if (dice.below(4) == 0) listeners[admin.post(listen(read.path, read.query))] = read;
            };
            // Storage works in three rounds of four; in the rest one of the two kinds of failure
            // is drawn.
            rig.store.failure = dice.below(4) > 0 ? FlakyStore::Failure::None : FlakyStore::Failure(1 + dice.below(2));
            act();
            // From here to endCommit() these rows are on their way to the store, while the second
            // act() already changes the tree on top of them.
            const std::vector<Row> rows = rig.core->beginCommit();
            act();
            rig.core->endCommit(rig.core->store(rows));
            act();
            rig.core->flush();
            // Storage recovers and time moves on before the outcomes are read, so that writes
            // still waiting can be settled.
            rig.store.failure = FlakyStore::Failure::None;
            rig.pass(1000);

            // The map goes through the ids in ascending order. Paths overlap, so the model would
            // come out different if the writes were applied in another order.
            for (const auto& [id, edit] : writes) {
                if (admin.outcomeOf(id) == "ok") tree::setAt(model, edit.path, edit.value);
            }
            for (const auto& [id, read] : listeners) {
                // One expected text for two ways to the data: the view a listener built up from
                // events, and a fresh read with the same query.
                const std::string expected = tree::serialise(read.query.apply(tree::at(model, read.path)));
                ASSERT_EQ(tree::serialise(admin.view(id)), expected) << read.path.text();
                ASSERT_EQ(tree::serialise(admin.read(read.path, read.query)), expected) << read.path.text();
            }
        }
        // After a restart the tree comes from the store alone, so this finds acknowledged writes
        // that were not stored and refused ones that were.
        rig.restart();
        ASSERT_EQ(rig.admin().read(""), model);
    }
}

// Spoils a valid request in two stages: first odd values in known fields, then, now and then,
// damage to the text itself, which may leave it no JSON or no UTF-8.
std::string mangled(Dice& dice, Object request) {
    const std::array fields{"id",         "op",      "path",  "value", "values", "expected", "write",    "settled",
                            "last",       "orderBy", "endAt", "token", "client", "startAt",  "listener", "provider",
                            "credential", "nonce",   "link",  "long",  "key",    "expect",   "initial"};
    const std::array<Value, 9> oddities{
        INT64_MIN, UINT64_MAX, -1, 1e308, "", "/./", "\x01", tree::serverTimestamp(), std::string(300, 'k').c_str()};
    // Numbers from so small a range repeat often, so requests reuse ids and writes that were taken
    // before.
    request["id"] = dice.below(50);
    request["write"] = dice.below(50);
    for (std::size_t more = dice.below(3); more > 0; --more) {
        request[dice.pick(fields)] = dice.below(2) == 0 ? dice.value() : dice.pick(oddities);
    }
    std::string text = tree::serialise(request);
    if (dice.below(10) == 0) text[dice.below(text.size())] = static_cast<char>(dice.below(256));
    if (dice.below(20) == 0) text.erase(dice.below(text.size()), dice.below(8));
    return text;
}

TEST_F(RandomPlay, MangledRequestsHarmNobodyElse) {
    Rig rig({.guestsPerHour = 0, .roomGuessesPerMinute = 0, .addedBytesPerHour = 0});
    std::optional<AppServices> services;
    // The key fetch is answered on the spot with a well-formed RSA key: 342 base64url characters
    // make 256 bytes. Its "kid" matches the credential's header, so the credential gets as far as
    // the signature check.
    services.emplace(
        *rig.core, std::vector<Provider>{{.name = "google", .clientIds = {"ours"}}}, [](const auto&, const auto& done) {
            done(R"({"keys":[{"kty":"RSA","kid":"k","n":")" + std::string(342, 'x') + R"(","e":"AQAB"}]})");
        });
    // {"alg":"RS256","kid":"k"} and {"sub":"1"}, which nobody signed.
    const char* credential = "eyJhbGciOiJSUzI1NiIsImtpZCI6ImsifQ.eyJzdWIiOiIxIn0.AAAA";
    const Value record = json(R"({"coins":100,"email":"hidden@example.org"})");
    const Value own = json(R"({"coins":100})");
    // The caller plays in this game, so some of its writes are allowed. Users/1 belongs to someone
    // else and must stay as it is.
    rig.admin().ask(update("", {{"Users/1", record}, {"Users/a", own}, {"QorvaGame/Games/a/players/0/playerId", "a"}}));

    Dice dice(1);
    Caller* caller = &rig.connect("a");
    for (int sent = 0; sent < 40'000; ++sent) {
        const Path path = dice.path();
        const std::array requests{get(path, dice.query()),
                                  listen(path, dice.query()),
                                  unlisten(dice.below(50)),
                                  set(path, dice.value()),
                                  update(path, {{dice.key(), dice.value()}, {dice.path().text(), dice.value()}}),
                                  compareAndSet(path, dice.value(1), dice.value())};
        const std::array rare{hello("a client"),
                              auth("a.b.c"),
                              Object{{"op", "guest"}},
                              Object{{"op", "signOut"}},
                              Object{{"op", "signIn"}, {"provider", "google"}, {"credential", credential}},
                              Object{{"op", "link"}, {"provider", "google"}, {"credential", credential}},
                              Object{{"op", "pushToken"}},
                              Object{{"op", "push"}, {"data", "hidden@"}},
                              Object{{"op", "watched"}, {"path", ""}},
                              Object{{"op", "shortLink"}, {"link", "https://a/b"}},
                              Object{{"op", "openLink"}, {"key", dice.key()}}};
        // One request in ten is of the rare kinds; the rest read, write and listen at random
        // paths.
        rig.core->receive(caller->session, mangled(dice, dice.below(10) == 0 ? dice.pick(rare) : dice.pick(requests)));
        if (dice.below(3) == 0) rig.core->flush();

        for (const Value& message : std::exchange(caller->received, {})) {
            // "hidden@" stands in the other user's record, so finding it in any message to this
            // caller means that the record leaked.
            ASSERT_EQ(tree::serialise(message).find("hidden@"), std::string::npos) << message;
        }
        // A connection that the server closed is replaced by a new one for the same user, so the
        // play goes on for all 40,000 requests.
        if (caller->closed) caller = &rig.connect("a");
    }
    rig.core->flush();
    // The services were built on the rig's core, so they go before the restart.
    services.reset();
    rig.restart();
    EXPECT_EQ(rig.admin().read("Users/1"), record);
    // Had every request been refused, the unharmed record above would prove nothing.
    EXPECT_NE(rig.admin().read("Users/a"), own) << "some of the writes got through";
}

}  // namespace
}  // namespace qorva::server
