// A tampered app at a real server over real sockets, at what a leave costs: it writes its leave again with a lower
// number or as text, leaves a private game, goes silent at a game against three computers, and writes odd names and
// pictures into its record. Each is refused, or the server puts its own figure in its place.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "moves/leaves.h"
#include "tampered_app.h"

namespace qorva::server {
namespace {

std::int64_t unixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t integer(const Value& value) {
    return tree::asInteger(value).value_or(0);
}

class TamperedLeaves : public TamperedApp {
protected:
    Value stored(const tree::Path& path) {
        load::Client admin(io, server->address(), server->operatorToken());
        return child(admin.demand(wire::get(path)), "value");
    }
    void setStored(const tree::Path& path, Value value) {
        load::Client admin(io, server->address(), server->operatorToken());
        admin.demand(wire::set(path, std::move(value)));
    }
    tree::Path entry(rules::Seat seat) const { return nodes::kGames / game / "exitedPlayers" / play->players()[seat]; }
    tree::Path exits(rules::Seat seat) const { return nodes::kUsers / play->players()[seat] / "exits"; }
    std::string leave(rules::Seat seat, Value number) { return write(seat, wire::set(entry(seat), std::move(number))); }
    // Until the component has taken the leave in: the record's count has moved and the entry shows the game's charge.
    void leaveCounted(rules::Seat seat, const Value& number, const Value& recordBefore, std::int64_t charge) {
        ASSERT_EQ(leave(seat, number), "ok");
        load::runUntil(io, [&] { return stored(exits(seat)) != recordBefore && operatorRead(entry(seat)) == charge; });
    }
    // Until the component has written the charge back over what the seat wrote.
    void waitForEntry(rules::Seat seat, std::int64_t charge) {
        load::runUntil(io, [&] { return operatorRead(entry(seat)) == charge; });
    }
    void waitForCredit() {
        load::runUntil(io, [&] { return figures() != figuresBefore; });
    }
    std::int64_t figure(rules::Seat seat, const char* key, const Value& of) {
        return integer(child(of, play->players()[seat] + '/' + key));
    }
    // A record without figures is at level 1, as one with no wins and no losses.
    void expectNoExperience(rules::Seat seat, const Value& after) {
        for (const char* key : {"wins", "loses", "levelPercent"}) {
            EXPECT_EQ(figure(seat, key, after), figure(seat, key, figuresBefore)) << "a leave earns nothing: " << key;
        }
        EXPECT_EQ(std::max<std::int64_t>(1, figure(seat, "level", after)),
                  std::max<std::int64_t>(1, figure(seat, "level", figuresBefore)));
    }
};

// After a third leave of the day (a ban, the game's charge 120), the same leave written again with 2 counts nothing,
// and one with 1, which is what the record gives the next leave, counts as a later leave: neither lowers the charge.
// A leave's number is a whole number, not its text.
TEST_F(TamperedLeaves, ALeaveWrittenAgainNeverLowersWhatTheGameCharges) {
    const std::string& uid = play->players()[0];
    setStored(nodes::kUsers / uid / "coins", 2300);
    setStored(exits(0), moves::Leaves{.count = 2, .windowStart = unixMillis(), .windowOffset = 0}.stored());
    figuresBefore = figures();

    const std::string notANumber = "permission-denied: refused by the referee: a leave counts 1 to 3, as a number";
    for (const Value& written : {Value("1"), Value(1.5), Value(true), Value(tree::Object{{"n", 1}}), Value(0)}) {
        EXPECT_EQ(leave(0, written), notANumber) << written;
    }
    EXPECT_TRUE(operatorRead(entry(0)).is_null());

    leaveCounted(0, 1, stored(exits(0)), 3);
    const Value banned = stored(exits(0));
    EXPECT_EQ(child(banned, "count"), 3);
    EXPECT_GT(integer(child(banned, "banEnds")), unixMillis());

    ASSERT_EQ(leave(0, 2), "ok");
    waitForEntry(0, 3);
    EXPECT_EQ(stored(exits(0)), banned) << "the same leave written again";
    ASSERT_EQ(leave(0, 1), "ok");
    load::runUntil(io, [&] { return stored(exits(0)) != banned; });
    waitForEntry(0, 3);
    EXPECT_EQ(child(stored(exits(0)), "count"), 1) << "a later leave, as the record counts it";
    EXPECT_EQ(child(stored(exits(0)), "banEnds"), child(banned, "banEnds"));

    playToTheAward();
    waitForCredit();
    const Value after = figures();
    EXPECT_EQ(figure(0, "coins", after), 2300 - 120);
    expectNoExperience(0, after);
}

// A private game's leave costs 40 for each leave of the count, as any other does; its warning only hides the figure.
// A leaver who came back and left again pays for the second leave, 80, and the game plays to its award.
TEST_F(TamperedLeaves, APrivateGamesLeaveCostsWhatAnyOtherDoes) {
    setStored(nodes::kGames / game / "type", "Private");
    leaveCounted(1, 1, stored(exits(1)), 1);
    leaveCounted(1, 2, stored(exits(1)), 2);
    EXPECT_EQ(child(stored(exits(1)), "count"), 2);
    playToTheAward();
    waitForCredit();
    const Value after = figures();
    EXPECT_EQ(figure(1, "coins", after), std::max<std::int64_t>(0, figure(1, "coins", figuresBefore) - 80));
    expectNoExperience(1, after);
}

// A user record's name and pictures are texts of the lengths that the app writes; anything else is refused by name,
// and what the record held stays.
TEST_F(TamperedLeaves, ARecordTakesOnlyTextsForNameAndPicture) {
    const tree::Path own = nodes::kUsers / play->players()[2];
    load::Client lobby(io, server->address(), tokens[2]);
    const auto write = [&](const tree::Object& request) {
        const Value answer = lobby.ask(request);
        if (!wire::errorOf(answer)) return std::string("ok");
        return tree::asText(child(answer, "error")).value_or("") + ": " +
               tree::asText(child(answer, "message")).value_or("");
    };
    const Value before = stored(own);
    const std::string name = "a user's name is a text of at most 200 characters, with no NUL";
    const std::string picture = "a user's picture is a text of at most 1024 bytes, with no NUL";
    std::string arabic;
    for (int character = 0; character < 200; ++character) arabic += "ع";
    const std::pair<const char*, Value> refused[] = {
        {"username", tree::Object{{"first", "Huda"}}},
        {"username", boost::json::array{"Huda"}},
        {"username", 7},
        {"username", true},
        {"username", Value(std::string(10 * 1024, 'x').c_str())},
        {"username", Value((arabic + "ع").c_str())},
        {"username", Value(std::string("Hu\0da", 5))},
        {"photo", 3},
        {"photo", tree::Object{{"url", "x"}}},
        {"photo", Value(("https://pictures.example/" + std::string(1000, 'p')).c_str())},
        {"bigPhoto", false},
    };
    for (const auto& [key, value] : refused) {
        const std::string rule = std::string_view(key) == "username" ? name : picture;
        EXPECT_EQ(write(wire::update(own, {{key, value}})), "permission-denied: refused by the referee: " + rule)
            << key << " " << tree::serialise(value);
        EXPECT_EQ(write(wire::set(own / key, value)), "permission-denied: refused by the referee: " + rule)
            << key << " alone";
    }
    EXPECT_EQ(stored(own), before);

    EXPECT_EQ(write(wire::update(own, {{"username", arabic.c_str()}, {"photo", "4"}, {"bigPhoto", "4"}})), "ok");
    EXPECT_EQ(write(wire::set(own / "photo", "https://pictures.example/p.png")), "ok");
    EXPECT_EQ(write(wire::set(own / "username", "")), "ok") << "an empty name, as the app may store one";
    EXPECT_EQ(tree::asText(stored(own / "photo")), "https://pictures.example/p.png");
}

// The minutes after which a game that stands still is its absent people's leave are seconds here.
class TamperedSilence : public TamperedLeaves {
protected:
    std::vector<std::string> serverOptions() const override {
        return load::withoutRateLimits({"--game-look-seconds", "3"});
    }
};

// A lone player at a private table with three computers, who is losing, closes the app: nothing moves, and after two
// looks the game is the player's leave, charged and counted as one. Until then the player is seated in it, and a
// request is refused with the game that the lobby offers to continue or abandon.
TEST_F(TamperedSilence, ALonePlayerGoneSilentHasLeftTheGame) {
    const load::Guest guest = load::Client(io, server->address()).makeGuests(1).front();
    load::Applicant lone(io, server->address(), guest);
    load::runUntil(io, [&] { return lone.isReady(); });
    load::Client app(io, server->address(), guest.token);
    const auto seat = [](const std::string& id, bool isComputer) {
        return tree::Object{
            {"playerId", id.c_str()}, {"playerName", "Lone"}, {"playerPhoto", "1"}, {"isComputer", isComputer}};
    };
    const std::string code = "q7k2";
    ASSERT_FALSE(wire::errorOf(app.ask(wire::set(nodes::kPrivateRooms / code / "player1", seat(guest.uid, false)))));
    boost::json::array seats{seat(guest.uid, false)};
    for (int computer = 2; computer <= 4; ++computer)
        seats.push_back(seat("Computer " + std::to_string(computer), true));
    const Value start =
        app.ask(wire::set(nodes::kWaitingPlayers / guest.uid, tree::Object{{"playerId", guest.uid.c_str()},
                                                                           {"selectedGrade", 0},
                                                                           {"selectedShots", 1},
                                                                           {"roomId", code.c_str()},
                                                                           {"players", seats}}));
    ASSERT_FALSE(wire::errorOf(start)) << start;
    load::runUntil(io, [&] { return !lone.announcements().empty(); });
    const std::string played = lone.announcements().front().game;
    const std::string home = lone.announcements().front().server;
    const tree::Path running = nodes::kRunningGames / played;
    const std::int64_t coins = integer(stored(nodes::kUsers / guest.uid / "coins"));
    const Value record = stored(nodes::kUsers / guest.uid);

    // The app is closed: it writes nothing more, and is seated until the game is its leave.
    const Value refused = app.ask(wire::set(nodes::kWaitingPlayers / guest.uid, load::socialRequest(guest.uid, 1)));
    EXPECT_EQ(tree::asText(child(refused, "message")), moves::refusalOf(moves::HeldSeat{played, home}));
    load::runUntil(io, [&] { return child(stored(running), "state") != "playing"; });
    EXPECT_EQ(integer(stored(nodes::kUsers / guest.uid / "coins")), coins - 40);
    EXPECT_EQ(child(stored(nodes::kUsers / guest.uid / "exits"), "count"), 1);
    for (const char* key : {"wins", "loses", "levelPercent"}) {
        EXPECT_EQ(integer(stored(nodes::kUsers / guest.uid / key)), integer(child(record, key))) << key;
    }
    EXPECT_EQ(integer(stored(nodes::kUsers / guest.uid / "level")), 1);
    // Nobody is at its table, so it goes at once; and the player may ask for a game again.
    load::runUntil(io, [&] { return stored(running).is_null(); });
    EXPECT_FALSE(
        wire::errorOf(app.ask(wire::set(nodes::kWaitingPlayers / guest.uid, load::socialRequest(guest.uid, 1)))));
}

// Four people at a social game: one leaves, and the three others go silent. Each of the three is charged for a leave
// too, and none of the four gets any experience for it.
TEST_F(TamperedSilence, ThoseAwayFromAStillGameAreChargedForLeavingIt) {
    ASSERT_EQ(leave(3, 1), "ok");
    waitForCredit();
    const Value after = figures();
    for (const rules::Seat seat : rules::kSeats) {
        EXPECT_EQ(figure(seat, "coins", after), std::max<std::int64_t>(0, figure(seat, "coins", figuresBefore) - 40))
            << seat;
        EXPECT_EQ(figure(seat, "loses", after), figure(seat, "loses", figuresBefore)) << seat;
        EXPECT_EQ(child(stored(exits(seat)), "count"), 1) << seat;
    }
}

}  // namespace
}  // namespace qorva::server
