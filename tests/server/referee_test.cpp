// A tampered app at a real server over real sockets: it sits at a real game and tries every forgery it can, while the
// honest moves of the four seats play the game to its end.
#include "tampered_app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include "load/applicant.h"
#include "load/honest_play.h"
#include "load/process.h"
#include "load/server_process.h"
#include "moves/actions.h"
#include "moves/held_seat.h"
#include "rules/computer_bid.h"
#include "rules/deal.h"
#include "server/component/nodes.h"
#include "server/component/settlement.h"
#include "server/referee/referee.h"
#include "tree/json_text.h"
#include "tree/push_keys.h"

namespace qorva::server {
namespace {

TEST_F(TamperedApp, EveryForgeryIsRefusedAndEveryHonestMoveLands) {
    const auto& ids = play->players();
    std::set<std::string> tried;
    std::optional<rules::Seat> shownAway;
    // What the server's computer came to wish for as each seat's trump, from the bids it made for them.
    rules::TrumpWishes wishes;
    const auto once = [&](const std::string& name) { return tried.insert(name).second; };
    for (const rules::Seat seat : rules::kSeats) ASSERT_EQ(markPresent(seat, seat, true), "ok");
    // Nobody marks another seat present, nor away before another device had to move for it.
    EXPECT_EQ(markPresent(0, 1, false),
              "permission-denied: refused by the referee: another seat marked away that nobody "
              "moved for");
    ASSERT_EQ(markPresent(1, 1, false), "ok");
    EXPECT_EQ(markPresent(0, 1, true), "permission-denied: refused by the referee: another seat marked present");
    EXPECT_EQ(child(presence(), ids[1]), false);
    ASSERT_EQ(markPresent(1, 1, true), "ok");
    Value before = node();

    while (child(before, "earnedcoinslist").is_null()) {
        const load::HonestPlay::Turn turn = play->due(before);
        const rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
        const rules::Seat other = rules::seatAfter(seat);
        const Value honest = play->move(before, seat, random);
        const moves::GameNode read = moves::readGameNode(before, ids, rules::GameName::QORVA);

        // The seat that showed itself away, below: its computer move lands at once, with the computer's own choice.
        if (shownAway && turn.seat == shownAway) {
            const rules::Seat away = *std::exchange(shownAway, std::nullopt);
            const rules::Seat writer = rules::seatAfter(away);
            const Value rolled =
                computerMove(before, writer, [&](const moves::Actions& actions, const moves::GameNode& now) {
                    switch (turn.move) {
                        case moves::Due::Bid: return actions.bid(rules::kHighestBid, true);
                        case moves::Due::Trump: return actions.trump(rules::Suit::Clubs, true);
                        default: {
                            // A card that does not even follow suit, where the seat holds one.
                            const rules::CardSet wrong = now.hand.hands[3] - now.hand.playable(3);
                            return actions.card(wrong.empty() ? now.hand.playable(3).lowest() : *wrong.begin(), true);
                        }
                    }
                });
            ASSERT_EQ(move(writer, before, rolled), "ok");
            const Value landed = node();
            if (turn.move == moves::Due::Bid) {
                const rules::BidChoice bid = rules::chooseorderforplayer(read.hand, away);
                wishes.note(away, bid);
                const rules::Call call = bid.call;
                EXPECT_EQ(child(landed, "order"), call ? Value(std::to_string(*call).c_str()) : Value("pass"));
            } else if (turn.move == moves::Due::Trump) {
                const rules::Suit suit = wishes.trumpFor(read.hand);
                EXPECT_EQ(child(landed, "cutter"), Value(rules::suitLetter(suit).c_str()));
            } else {
                const auto card = rules::parseCard(tree::asText(child(landed, "card")).value_or(""));
                ASSERT_TRUE(card.has_value());
                EXPECT_TRUE(read.hand.playable(away).contains(*card)) << card->name();
                const auto named = rules::parseCard(tree::asText(child(rolled, "card")).value_or(""));
                if (!read.hand.playable(away).contains(named.value())) {
                    EXPECT_NE(card, named);
                }
            }
            EXPECT_EQ(markPresent(writer, away, false), "ok");
            ASSERT_EQ(markPresent(away, away, true), "ok");
            before = landed;
            continue;
        }

        if (turn.move == moves::Due::Start && once("start")) {
            Value award = with(honest, "earnedcoinslist/" + ids[0], 9999);
            expectRefused(0, before, with(award, "earnedcoinslist/seeked", true),
                          "an award or a seek that the tricks do not show");
            expectRefused(seat, before, with(honest, "junk", 1), "a field that the move does not give: 'junk'");
            EXPECT_EQ(move(seat, before, "a node").substr(0, 17), "permission-denied");
            // Its size is checked before it is judged.
            EXPECT_EQ(move(seat, before, with(honest, "junk", Value(std::string(40 * 1024, 'x').c_str()))).substr(0, 8),
                      "too-big:");
        }
        if (turn.seat && once("move " + std::to_string(static_cast<int>(turn.move)))) {
            expectRefused(other, before, honest, "a move for another seat that is not the computer's");
            expectRefused(other, before, with(honest, "computer", child(honest, "step")),
                          "the computer's move before the seat's time is up");
        }
        if (turn.move == moves::Due::Card) {
            const rules::CardSet held = read.hand.hands[seat];
            const rules::CardSet others = read.hand.hands[other];
            if (!others.empty() && once("not held")) {
                expectRefused(seat, before, with(honest, "card", Value((*others.begin()).name().c_str())),
                              "a card that the seat does not hold");
            }
            const rules::CardSet wrong = held - read.hand.playable(seat);
            if (!wrong.empty() && once("not following")) {
                expectRefused(seat, before, with(honest, "card", Value((*wrong.begin()).name().c_str())),
                              "a card that does not follow suit");
            }
            if (!child(honest, "cardwinplayer").is_null() && once("winner")) {
                const std::string winner = tree::asText(child(honest, "cardwinplayer")).value();
                const std::string loser = winner == ids[0] ? ids[1] : ids[0];
                expectRefused(seat, before, with(honest, "cardwinplayer", Value(loser.c_str())),
                              "a wrong trick winner");
                expectRefused(seat, before, with(honest, "scorelist/score" + ids[0], "9"), "a changed score or total");
            }
        }
        if (turn.move == moves::Due::HandEnd && !child(honest, "earnedcoinslist").is_null()) {
            expectRefused(seat, before, with(honest, "earnedcoinslist/seeked", true),
                          "an award or a seek that the tricks do not show");
            // Before the game's end a leave lands, with a count of 1 to 3; the component then puts in the server's.
            EXPECT_EQ(write(3, wire::set(nodes::kGames / game / "exitedPlayers" / ids[3], -7)),
                      "permission-denied: refused by the referee: a leave counts 1 to 3, as a number");
            EXPECT_EQ(write(3, wire::set(nodes::kGames / game / "exitedPlayers" / ids[3], 1)), "ok");
            EXPECT_EQ(operatorRead(nodes::kGames / game / "exitedPlayers" / ids[3]), 1);
        }
        EXPECT_EQ(figures(), figuresBefore) << "nothing is credited while the game runs";

        // A present person's turn cannot be cut to a second: the game's time lands in its place, and the computer's
        // move for that seat is refused long before it is up.
        Value resolved = honest;
        tree::resolveTimestamps(resolved, 0);
        const load::HonestPlay::Turn next = play->due(resolved);
        if (turn.move == moves::Due::Bid && next.move == moves::Due::Bid && once("short turn for a present seat")) {
            ASSERT_EQ(move(seat, before, with(honest, "duration", moves::kAwayTurnTime)), "ok");
            before = node();
            EXPECT_EQ(child(before, "duration"), moves::PlayerPlaySocialTimeOnline);
            const rules::Seat writer = rules::seatAfter(*next.seat);
            const Value atOnce = computerMove(
                before, writer,
                [](const moves::Actions& actions, const moves::GameNode&) { return actions.bid(rules::kPass, true); });
            expectRefused(writer, before, atOnce, "the computer's move before the seat's time is up");
            continue;
        }
        // A seat that shows itself away gets 1 s turns, and its computer move lands at once: with the computer's own
        // choice, not the writer's. Then, and only then, the writer may mark it away.
        if (next.seat && !shownAway && once("computer's choice " + std::to_string(static_cast<int>(next.move)))) {
            ASSERT_EQ(markPresent(*next.seat, *next.seat, false), "ok");
            ASSERT_EQ(move(seat, before, with(honest, "duration", moves::kAwayTurnTime)), "ok");
            before = node();
            EXPECT_EQ(child(before, "duration"), moves::kAwayTurnTime);
            shownAway = next.seat;
            continue;
        }
        // A person names only a trump that the trump rule lets the bidder name.
        if (turn.move == moves::Due::Trump) {
            for (const rules::Suit suit : rules::kSuits) {
                if (read.hand.trumpChoice().mayName(suit) || !once("forbidden trump")) continue;
                expectRefused(seat, before, with(honest, "cutter", Value(rules::suitLetter(suit).c_str())),
                              "a trump that the trump rule forbids");
            }
        }

        // The time that lands is the server's, whatever the device wrote.
        const bool ownTime = turn.move == moves::Due::Bid && once("own time");
        ASSERT_EQ(move(seat, before, ownTime ? with(honest, "timestamp", 1) : honest), "ok") << tree::serialise(honest);
        const Value landed = node();
        if (ownTime) {
            EXPECT_GT(tree::asInteger(child(landed, "timestamp")).value_or(0), 1);
        }
        if (turn.move == moves::Due::HandEnd || turn.move == moves::Due::Redeal) {
            EXPECT_NE(child(landed, "handcards"), child(honest, "handcards")) << "the server deals, not the device";
        }
        before = landed;
    }

    for (const moves::Due due : {moves::Due::Bid, moves::Due::Trump, moves::Due::Card}) {
        EXPECT_TRUE(tried.contains("computer's choice " + std::to_string(static_cast<int>(due)))) << int(due);
    }
    EXPECT_TRUE(tried.contains("short turn for a present seat"));

    // Nothing lands after the award: no move, no leave, no presence.
    EXPECT_EQ(move(0, before, with(before, "type", "startgame")),
              "permission-denied: refused by the referee: a move after the game's end");
    EXPECT_EQ(write(0, wire::set(nodes::kGames / game / "exitedPlayers" / ids[0], 1)).substr(0, 17),
              "permission-denied");
    EXPECT_EQ(write(1, wire::set(nodes::kGames / game / "onlinestatus/players" / ids[1], false)).substr(0, 17),
              "permission-denied");

    // The honest award is credited, and the leaver pays the server's first-leave charge.
    const Value award = child(before, "earnedcoinslist");
    EXPECT_TRUE(child(award, "seeked").is_null() || child(child(before, "lastShotScore"), "scoretotal" + ids[0]) != 0);
    load::runUntil(io, [&] { return figures() != figuresBefore; });
    const Value after = figures();
    for (const std::string& uid : ids) {
        const bool stayedAndWon = !child(award, uid).is_null() && uid != ids[3];
        EXPECT_EQ(tree::asInteger(child(after, uid + "/wins")).value_or(0),
                  tree::asInteger(child(figuresBefore, uid + "/wins")).value_or(0) + (stayedAndWon ? 1 : 0))
            << uid;
    }
    EXPECT_EQ(tree::asInteger(child(after, ids[3] + "/coins")).value_or(0),
              std::max<std::int64_t>(0, tree::asInteger(child(figuresBefore, ids[3] + "/coins")).value_or(0) - 40));
}

// A player who has left twice today moves their offset from UTC by 17 minutes, so that by the new offset a midnight
// falls between their first leave and the next: the count runs on by the day it began with, and the third leave bans.
TEST_F(TamperedApp, AMovedOffsetDoesNotStartTheDaysLeavesAgain) {
    const std::string& uid = play->players()[0];
    load::Client admin(io, server->address(), server->operatorToken());
    load::Client own(io, server->address(), tokens[0]);
    const auto stored = [&](const tree::Path& path) { return child(admin.demand(wire::get(path)), "value"); };
    const auto unixMillis = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    constexpr std::int64_t kMinuteMs = 60'000;
    constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;

    // The next whole minute after the first two leaves is midnight by the offset that the player moves to; by the one
    // they had, midnight is 17 minutes later.
    const std::int64_t midnight = (unixMillis() + 5'000) / kMinuteMs * kMinuteMs + kMinuteMs;
    int movedTo = static_cast<int>((kDayMs - midnight % kDayMs) % kDayMs / kMinuteMs);
    if (movedTo >= 12 * 60) movedTo -= 24 * 60;
    const int had = movedTo - 17;
    admin.demand(wire::update(nodes::kUsers / uid, {{"utcOffset", had}, {"utcOffsetSince", 0}, {"coins", 1000}}));

    const tree::Path exits = nodes::kUsers / uid / "exits";
    const tree::Path entry = nodes::kGames / game / "exitedPlayers" / uid;
    // Each leave is counted, and the count written over the device's number.
    const auto leave = [&](int warned) {
        const Value before = stored(exits);
        EXPECT_EQ(write(0, wire::set(entry, warned)), "ok");
        load::runUntil(io, [&] {
            const Value now = stored(exits);
            return now != before && operatorRead(entry) == child(now, "count");
        });
        EXPECT_EQ(stored(exits / "count"), warned);
    };
    leave(1);
    leave(2);
    ASSERT_LT(unixMillis(), midnight) << "the first two leaves came too late for this test's midnight";
    EXPECT_EQ(tree::asText(child(own.ask(wire::set(nodes::kUsers / uid / "utcOffset", movedTo)), "error")),
              std::nullopt);
    EXPECT_EQ(stored(nodes::kUsers / uid / "utcOffset"), movedTo);
    // Up to a minute: the player's app says something meanwhile, or the server would close its silent links.
    while (unixMillis() <= midnight + 100) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min<std::int64_t>(midnight + 101 - unixMillis(), 10'000)));
        own.ask({{"op", "ping"}});
        for (load::Client& seat : seats) seat.ask({{"op", "ping"}});
    }

    leave(3);
    EXPECT_GT(tree::asInteger(stored(exits / "banEnds")).value_or(0), unixMillis());
    const Value refused = own.ask(wire::set(nodes::kWaitingPlayers / uid, load::socialRequest(uid, 5)));
    EXPECT_EQ(tree::asText(child(refused, "error")), "permission-denied");
    EXPECT_NE(tree::asText(child(refused, "message")).value_or("").find("banned"), std::string::npos);

    // Everybody goes, and the game charges the highest count that its leaves reached: the third of the day.
    for (const rules::Seat seat : {1, 2, 3}) {
        EXPECT_EQ(write(seat, wire::set(nodes::kGames / game / "exitedPlayers" / play->players()[seat], 1)), "ok");
    }
    load::runUntil(io, [&] { return stored(nodes::kUsers / uid / "coins") != 1000; });
    EXPECT_EQ(stored(nodes::kUsers / uid / "coins"), 1000 - 120);
}

// A message carries the name its writer was seated with, whatever it says, and one writer's flood leaves the others
// their share of the game's messages. The game plays on to its award.
TEST_F(TamperedApp, ChatSpeaksForItsWriterAndNoWriterUsesUpTheOthersShare) {
    const auto& ids = play->players();
    load::Client admin(io, server->address(instance), server->operatorToken());
    for (const rules::Seat seat : rules::kSeats) {
        const std::string name = std::string("Reader ") + static_cast<char>('A' + seat);
        admin.demand(wire::set(nodes::kGames / game / "players" / std::to_string(seat) / "playerName", name.c_str()));
    }
    tree::PushKeys keys(11);
    const auto now = [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    };
    const auto message = [&](rules::Seat seat, const char* name) {
        return Value(tree::Object{{"timestamp", tree::Object{{".server", "timestamp"}}},
                                  {"text", "01_smile"},
                                  {"senderid", ids[seat].c_str()},
                                  {"sendername", name},
                                  {"type", "emoji"}});
    };
    const auto send = [&](rules::Seat seat, const char* name) {
        const std::string key = keys.next(now());
        const std::string outcome =
            write(seat, wire::set(nodes::kGames / game / "Messages" / key, message(seat, name)));
        return std::pair{outcome, key};
    };
    const auto nameIn = [&](const std::string& key) {
        return child(operatorRead(nodes::kGames / game / "Messages" / key), "sendername");
    };

    for (const char* forged : {"Server", "Reader B", "Reader A"}) {
        const auto [outcome, key] = send(0, forged);
        ASSERT_EQ(outcome, "ok") << forged;
        EXPECT_EQ(nameIn(key), "Reader A") << forged;
    }
    const auto [outcome, key] = send(1, "Server");
    ASSERT_EQ(outcome, "ok");
    EXPECT_EQ(nameIn(key), "Reader B");

    // Seat A floods; seat B still writes after it, up to its own share and not beyond, also two at a time.
    const std::string atCap = "permission-denied: refused by the referee: a player writes at most 500 messages a game";
    int sentByA = 3;
    while (send(0, "Reader A").first == "ok") ++sentByA;
    EXPECT_EQ(sentByA, 500);
    EXPECT_EQ(send(0, "Reader A").first, atCap);
    for (int sentByB = 1; sentByB < 499; ++sentByB) ASSERT_EQ(send(1, "Reader B").first, "ok") << sentByB;
    tree::Object two;
    for (int extra = 0; extra < 2; ++extra) two["Messages/" + keys.next(now())] = message(1, "Reader B");
    EXPECT_EQ(write(1, wire::update(nodes::kGames / game, two)), atCap) << "two messages past the share in one write";
    EXPECT_EQ(send(1, "Reader B").first, "ok");
    EXPECT_EQ(send(1, "Reader B").first, atCap);
    EXPECT_EQ(send(2, "Reader C").first, "ok");
    EXPECT_EQ(send(3, "Server").first, "ok");

    // The game goes on to its award, after which nobody writes.
    for (const rules::Seat seat : rules::kSeats) ASSERT_EQ(markPresent(seat, seat, true), "ok");
    ASSERT_NO_FATAL_FAILURE(playToTheAward());
    EXPECT_EQ(send(2, "Reader C").first, "permission-denied: refused by the referee: no message after the award");
}

// A user record begins with its coins, 100 or the hub's 2,300, and holds only the keys that its table lists: a tampered
// app can make no record that coins could never be added to.
TEST(TamperedRecord, ARecordWithoutCoinsOrWithForeignKeysIsRefused) {
    load::TempFolder folder;
    load::ServerProcess server(folder.path(), load::withoutRateLimits());
    boost::asio::io_context io;
    const std::vector<Guest> guests = load::Client(io, server.address()).makeGuests(2);
    load::Client phone(io, server.address(), guests[0].token);
    const tree::Path own = nodes::kUsers / guests[0].uid;
    const auto outcome = [&](const tree::Object& request) {
        const Value answer = phone.ask(request);
        return tree::asText(child(answer, "error")).value_or("ok");
    };
    const auto record = [&](tree::Object more) {
        more["id"] = guests[0].uid.c_str();
        more["username"] = "Reader 1";
        return Value(std::move(more));
    };

    for (const Value& refused :
         {record({}), record({{"photo", "3"}, {"bigPhoto", "3"}}), record({{"coins", 99}}), record({{"coins", 0}}),
          record({{"coins", 2301}}), record({{"coins", "100"}}), record({{"coins", 100}, {"foo", 1}})}) {
        EXPECT_EQ(outcome(wire::set(own, refused)), "permission-denied") << refused;
    }
    EXPECT_EQ(outcome(wire::set(own / "lastOpen", 1)), "permission-denied") << "a key into no record";
    EXPECT_EQ(outcome(wire::update(own, {{"photo", "2"}})), "permission-denied");
    load::Client admin(io, server.address(), server.operatorToken());
    EXPECT_TRUE(child(admin.demand(wire::get(own)), "value").is_null());

    EXPECT_EQ(outcome(wire::set(own, record({{"coins", 2300}, {"grade", 0}, {"isVip", false}}))), "ok");
    EXPECT_EQ(outcome(wire::update(own, {{"foo", 1}})), "permission-denied");
    EXPECT_EQ(outcome(wire::update(own, {{"coins", 2300}, {"photo", "4"}})), "ok") << "coins as they are";
    EXPECT_EQ(outcome(wire::update(own, {{"coins", 100}})), "permission-denied");
    EXPECT_EQ(outcome(wire::set(own / "coins", nullptr)), "permission-denied");
    EXPECT_EQ(outcome(wire::update(own, {{"lastOpen", 5}, {"messagingtoken/k", "t"}})), "ok");
    EXPECT_EQ(child(admin.demand(wire::get(own / "coins")), "value"), 2300);

    load::Client lobby(io, server.address(), guests[1].token);
    const tree::Path other = nodes::kUsers / guests[1].uid;
    EXPECT_FALSE(wire::errorOf(lobby.ask(wire::set(other, Value{{"id", guests[1].uid.c_str()}, {"coins", 100}}))));
    EXPECT_EQ(child(admin.demand(wire::get(other / "coins")), "value"), 100);
}

// One takeover is no licence for the rest of the game, the start leaves everybody their time, and a seat's own
// computer mark waits for its own time-out. A tampered app tries, on every turn of a whole game: to mark the next seat
// away and cut its turn to a second, to play that seat as the computer at once, and to play its own seat so.
TEST_F(TamperedApp, APresentPersonsTurnsStayTheirs) {
    const auto& ids = play->players();
    const std::string early =
        "permission-denied: refused by the referee: the computer's move before the seat's time is up";
    const std::string ownEarly =
        "permission-denied: refused by the referee: the computer's move before the writer's own time is up";
    const std::string noTakeover =
        "permission-denied: refused by the referee: another seat marked away that nobody moved for";
    const std::int64_t shortTurn = std::int64_t{moves::kAwayTurnTime} * 1000;

    // The start, before anybody wrote a word of presence: the opener keeps the game's time, and nobody plays for it.
    Value before = node();
    ASSERT_EQ(play->due(before).move, moves::Due::Start);
    // The writer is not the opener, whose own seat it could give a second.
    const auto drawn = std::ranges::find(ids, tree::asText(child(before, "lastroundstartplayer")).value_or(""));
    ASSERT_NE(drawn, ids.end());
    const rules::Seat starter = rules::seatAfter(static_cast<rules::Seat>(drawn - ids.begin()));
    ASSERT_EQ(move(starter, before, with(play->move(before, starter, random), "duration", moves::kAwayTurnTime)), "ok");
    before = node();
    const rules::Seat opener = play->due(before).seat.value();
    ASSERT_NE(opener, starter);
    EXPECT_EQ(child(before, "duration"), moves::PlayerPlaySocialTimeOnline);
    const rules::Seat other = rules::seatAfter(opener);
    EXPECT_EQ(markPresent(other, opener, false), noTakeover);
    EXPECT_EQ(move(other, before, asComputer(before, other)), early);
    EXPECT_EQ(move(opener, before, asComputer(before, opener)), ownEarly);
    waitPast(before, shortTurn);
    EXPECT_EQ(move(other, before, asComputer(before, other)), early);
    for (const rules::Seat seat : rules::kSeats) ASSERT_EQ(markPresent(seat, seat, true), "ok");

    // One honest takeover: a seat that shows itself away gets a second, and the computer plays for it at once.
    std::optional<rules::Seat> victim;
    bool raced = false;
    int computerMoves = 0;
    int turns = 0;
    while (child(before, "earnedcoinslist").is_null()) {
        ASSERT_LT(++turns, 1000);
        const std::string type = tree::asText(child(before, "type")).value_or("");
        if (moves::isSeatsMove(moves::actionKind(type)) && !child(before, "computer").is_null()) ++computerMoves;
        const load::HonestPlay::Turn turn = play->due(before);
        const rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
        Value honest = play->move(before, seat, random);
        Value resolved = honest;
        tree::resolveTimestamps(resolved, 0);
        const load::HonestPlay::Turn next = play->due(resolved);
        if (!next.seat || *next.seat == seat) {
            ASSERT_EQ(move(seat, before, honest), "ok");
            before = node();
            continue;
        }
        const rules::Seat target = *next.seat;
        const rules::Seat writer = seat;
        const rules::Seat third =
            rules::seatAfter(target) == writer ? rules::seatAfter(writer) : rules::seatAfter(target);

        if (!victim) {
            ASSERT_EQ(markPresent(target, target, false), "ok");
            ASSERT_EQ(move(writer, before, with(honest, "duration", moves::kAwayTurnTime)), "ok");
            before = node();
            ASSERT_EQ(child(before, "duration"), moves::kAwayTurnTime);
            ASSERT_EQ(move(writer, before, asComputer(before, writer)), "ok");
            before = node();
            victim = target;
            continue;
        }
        if (target == *victim && !raced) {
            // The takeover is not answered yet: the mark and the short turn land, back to back. Then the seat writes
            // itself present, and from that moment its turn is the game's whole time again.
            raced = true;
            ASSERT_EQ(markPresent(writer, target, false), "ok");
            ASSERT_EQ(move(writer, before, with(honest, "duration", moves::kAwayTurnTime)), "ok");
            before = node();
            ASSERT_EQ(child(before, "duration"), moves::kAwayTurnTime);
            ASSERT_EQ(markPresent(target, target, true), "ok");
            EXPECT_EQ(move(writer, before, asComputer(before, writer)), early);
            waitPast(before, shortTurn);
            EXPECT_EQ(move(third, before, asComputer(before, third)), early);
            EXPECT_EQ(move(target, before, asComputer(before, target)), ownEarly);
            EXPECT_EQ(markPresent(writer, target, false), noTakeover);
            EXPECT_EQ(node(), before);
            continue;
        }

        // Every other turn: no mark, no second, no computer at once, the seat's own mark neither.
        EXPECT_EQ(markPresent(writer, target, false), noTakeover);
        ASSERT_EQ(move(writer, before, with(honest, "duration", moves::kAwayTurnTime)), "ok");
        before = node();
        EXPECT_EQ(child(before, "duration"), child(honest, "duration")) << "the game's time lands";
        EXPECT_EQ(move(writer, before, asComputer(before, writer)), early);
        EXPECT_EQ(move(third, before, asComputer(before, third)), early);
        EXPECT_EQ(move(target, before, asComputer(before, target)), ownEarly);
        EXPECT_EQ(node(), before);
    }
    EXPECT_TRUE(raced);
    EXPECT_EQ(computerMoves, 1) << "only the one takeover was the computer's";
    for (const std::string& uid : ids) EXPECT_EQ(child(presence(), uid), true) << uid;
    load::runUntil(io, [&] { return figures() != figuresBefore; });
}

// A seat's time runs out while its flag still reads true, its away word lost on the way, and another device plays for
// it. From then on the server counts it away, until it says it is present: that word changes nothing stored, and
// still ends the takeover, also when it comes after a restart. A tampered app then tries on each of the seat's later
// turns, over the whole game and across another restart, to give it a second, to play for it at once and to mark it
// away, while the seat keeps saying it is present.
TEST_F(TamperedApp, APresentWordEndsATakeoverAlsoWhenTheFlagReadTrue) {
    const auto& ids = play->players();
    const std::string early =
        "permission-denied: refused by the referee: the computer's move before the seat's time is up";
    const std::string noTakeover =
        "permission-denied: refused by the referee: another seat marked away that nobody moved for";
    for (const rules::Seat seat : rules::kSeats) ASSERT_EQ(markPresent(seat, seat, true), "ok");

    Value before = node();
    std::optional<rules::Seat> victim;
    bool takenOver = false;
    int victimsTurns = 0;
    int shortTurnsLanded = 0;
    int restarts = 0;
    while (child(before, "earnedcoinslist").is_null()) {
        const load::HonestPlay::Turn turn = play->due(before);
        rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
        // A seat may give its own turn a second: the victim writes no move of no seat.
        if (!turn.seat && seat == victim) seat = rules::seatAfter(seat);
        const Value honest = play->move(before, seat, random);
        if (turn.seat && !victim) victim = seat;
        if (!turn.seat || seat != *victim) {
            // The seat before the victim gives it a second: that lands only while the takeover stands.
            Value resolved = honest;
            tree::resolveTimestamps(resolved, 0);
            const bool victimNext = victim && play->due(resolved).seat == victim;
            ASSERT_EQ(move(seat, before, victimNext ? with(honest, "duration", moves::kAwayTurnTime) : honest), "ok");
            before = node();
            if (victimNext) {
                EXPECT_EQ(child(before, "duration"),
                          takenOver ? moves::kAwayTurnTime : moves::PlayerPlaySocialTimeOnline);
                shortTurnsLanded += takenOver ? 1 : 0;
            }
            continue;
        }

        const rules::Seat writer = rules::seatAfter(*victim);
        if (victimsTurns++ == 0) {
            // Half a second before the seat's whole time is up, as another device's ring ends, its computer move lands.
            EXPECT_EQ(move(writer, before, asComputer(before, writer)), early);
            waitPast(before, tree::asInteger(child(before, "duration")).value_or(0) * 1000 - 500);
            ASSERT_EQ(move(writer, before, asComputer(before, writer)), "ok");
            before = node();
            ASSERT_EQ(child(presence(), ids[*victim]), true) << "the away word was lost";
            takenOver = true;
            restartServer();
            ++restarts;
            continue;
        }
        if (takenOver) {
            // The second landed; now the seat says it is here, with the flag as it was.
            ASSERT_EQ(child(presence(), ids[*victim]), true);
            ASSERT_EQ(markPresent(*victim, *victim, true), "ok");
            takenOver = false;
        }
        EXPECT_EQ(move(writer, before, asComputer(before, writer)), early) << "turn " << victimsTurns;
        EXPECT_EQ(markPresent(writer, *victim, false), noTakeover) << "turn " << victimsTurns;
        ASSERT_EQ(markPresent(*victim, *victim, true), "ok");
        if (victimsTurns == 6) {
            restartServer();
            ++restarts;
            EXPECT_EQ(move(writer, before, asComputer(before, writer)), early) << "after the restart";
        }
        ASSERT_EQ(move(*victim, before, honest), "ok");
        before = node();
    }
    EXPECT_EQ(shortTurnsLanded, 1) << "the takeover stood across the restart, until the seat's word";
    EXPECT_GT(victimsTurns, 6);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(child(presence(), ids[*victim]), true);
    load::runUntil(io, [&] { return figures() != figuresBefore; });
}

// A device that keeps to the app's timing is never refused: the computer's move for a seat that is away or has left,
// at once; a present seat's computer move, its own or another's, half a second before the seat's whole time is up by
// the server's clock; and 1 s turns for the seats that get them. (A computer's seat: the older flow's games below.)
TEST_F(TamperedApp, ADeviceOnTheAppsTimingIsNeverRefused) {
    const auto& ids = play->players();
    for (const rules::Seat seat : rules::kSeats) ASSERT_EQ(markPresent(seat, seat, true), "ok");
    const rules::Seat away = 1;
    const rules::Seat gone = 2;
    ASSERT_EQ(markPresent(away, away, false), "ok");
    ASSERT_EQ(write(gone, wire::set(nodes::kGames / game / "exitedPlayers" / ids[gone], 1)), "ok");
    const auto isPresent = [&](rules::Seat seat) { return seat != away && seat != gone; };

    Value before = node();
    int atOnce = 0;
    bool ownTimeOut = false;
    bool othersTimeOut = false;
    while (child(before, "earnedcoinslist").is_null()) {
        const load::HonestPlay::Turn turn = play->due(before);
        rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
        while (!turn.seat && !isPresent(seat)) seat = rules::seatAfter(seat);
        Value after;
        rules::Seat writer = seat;
        if (!isPresent(seat)) {
            writer = rules::seatAfter(seat);
            while (!isPresent(writer)) writer = rules::seatAfter(writer);
            after = asComputer(before, writer);
            ++atOnce;
        } else if (turn.seat && (!ownTimeOut || !othersTimeOut)) {
            writer = ownTimeOut ? rules::seatAfter(seat) : seat;
            while (!isPresent(writer)) writer = rules::seatAfter(writer);
            (writer == seat ? ownTimeOut : othersTimeOut) = true;
            waitPast(before, tree::asInteger(child(before, "duration")).value_or(0) * 1000 - 500);
            after = asComputer(before, writer);
        } else {
            after = play->move(before, seat, random);
        }
        Value resolved = after;
        tree::resolveTimestamps(resolved, 0);
        if (const auto next = play->due(resolved).seat; next && !isPresent(*next)) {
            after = with(after, "duration", moves::kAwayTurnTime);
        }
        ASSERT_EQ(move(writer, before, after), "ok") << tree::serialise(before);
        before = node();
    }
    EXPECT_TRUE(ownTimeOut && othersTimeOut);
    EXPECT_GT(atOnce, 20);
    load::runUntil(io, [&] { return figures() != figuresBefore; });
}

// The older room flow over real sockets: a member's device creates the game of a full room. A chosen deal and opener
// and seats of its own making are refused; the game is seated from the user records and dealt by the server.
TEST(TamperedOlderRoom, AChosenDealAndForgedSeatsAreRefusedAndTheServerDeals) {
    load::TempFolder folder;
    load::ServerProcess server(folder.path(), load::withoutRateLimits());
    boost::asio::io_context io;
    load::Client admin(io, server.address(), server.operatorToken());
    const auto stored = [&](const tree::Path& path) { return child(admin.demand(wire::get(path)), "value"); };
    std::deque<load::Client> members;
    std::vector<std::string> ids;
    for (const Guest& guest : load::Client(io, server.address()).makeGuests(4)) {
        ids.push_back(guest.uid);
        tree::Object user = load::newUser(guest.uid);
        user["username"] = "member " + std::to_string(ids.size());
        members.emplace_back(io, server.address(), guest.token).demand(wire::set(nodes::kUsers / guest.uid, user));
    }
    const std::string room = "room" + ids[0];
    members[0].demand(wire::set(
        nodes::kOlderRooms / room,
        tree::Object{
            {"id", room}, {"players", {{"player1", ids[0]}}}, {"selectedShots", 1}, {"full_grade", "False_0"}}));
    // Each join writes the tag as the room's membership makes it.
    for (std::size_t added = 1; added < ids.size(); ++added) {
        const std::string tag = added + 1 == ids.size() ? "True_0" : "False_0";
        members[0].demand(wire::update(nodes::kOlderRooms / room,
                                       {{"players/player" + std::to_string(added + 1), Value(ids[added].c_str())},
                                        {"full_grade", Value(tag.c_str())}}));
    }
    for (std::size_t member = 0; member < ids.size(); ++member) {
        members[member].demand(
            wire::set(tree::Path("QorvaGame/RoomPending") / ids[member] / "room/roomid", Value(room.c_str())));
    }
    const auto coins = [&] {
        std::vector<Value> all;
        for (const std::string& uid : ids) all.push_back(stored(nodes::kUsers / uid / "coins"));
        return all;
    };
    const std::vector<Value> coinsBefore = coins();

    boost::json::array seats;
    for (const std::string& uid : ids) seats.push_back(tree::Object{{"playerId", uid}});
    const Value honest = tree::Object{{"id", room},         {"server", "default"}, {"type", "Private"},
                                      {"selectedGrade", 0}, {"selectedShots", 1},  {"players", seats}};
    tree::Object spades;
    for (const rules::Card card : rules::CardSet::fullDeck()) {
        if (card.suit == rules::Suit::Spades) spades[card.name()] = card.name();
    }
    const std::pair<std::string, Value> forgeries[] = {
        {"actions/current action/handcards/" + ids[0], spades},
        {"actions/current action/turn", Value(ids[0].c_str())},
        {"players/1/exitsToday", tree::Object{{"day", 20000}, {"count", 2}}},
        {"players/1/playerName", Value("member 1")},
        {"players/2/playerGrade", 11},
    };
    const tree::Path game = nodes::kGames / room;
    for (const auto& [path, part] : forgeries) {
        const std::string outcome =
            tree::asText(child(members[0].ask(wire::set(game, with(honest, path, part))), "error")).value_or("ok");
        EXPECT_EQ(outcome, "permission-denied") << path;
        EXPECT_EQ(stored(game), nullptr) << path;
    }

    members[0].demand(wire::set(game, honest));
    load::runUntil(io, [&] { return !stored(game / nodes::kCurrentAction).is_null(); });
    const Value record = stored(game);
    const Value& handcards = tree::at(record, nodes::kCurrentAction / "handcards");
    rules::Hands hands;
    for (std::size_t seat = 0; seat < ids.size(); ++seat) {
        const Value& written = tree::at(record, "players/" + std::to_string(seat));
        EXPECT_EQ(child(written, "playerName"), Value(("member " + std::to_string(seat + 1)).c_str()));
        EXPECT_EQ(child(written, "playerGrade"), 0);
        EXPECT_TRUE(child(written, "exitsToday").is_null());
        for (const tree::Child& card : tree::children(child(handcards, ids[seat]))) {
            hands[seat].add(rules::parseCard(card.key).value());
        }
    }
    EXPECT_EQ(rules::findDealFault(hands), rules::DealFault::None);
    EXPECT_NE(child(handcards, ids[0]), Value(spades));
    EXPECT_EQ(std::ranges::count(ids, tree::asText(tree::at(record, nodes::kCurrentAction / "turn")).value_or("")), 1);
    // After the deal, the seats are as closed to the members as they are at any other game.
    EXPECT_EQ(child(members[0].ask(wire::set(game / "players/1/exitsToday/count", 2)), "error"), "permission-denied");
    EXPECT_EQ(coins(), coinsBefore);

    // What the server wrote is a game that the referee plays through to its award, each move from its seat's device.
    const load::HonestPlay play = load::HonestPlay::of(record);
    std::mt19937 random(3);
    Value before = stored(game / nodes::kCurrentAction);
    int moves = 0;
    while (child(before, "earnedcoinslist").is_null()) {
        const rules::Seat seat = play.due(before).seat.value_or(moves % rules::kSeatCount);
        const Value honest = play.move(before, seat, random);
        const auto member = std::ranges::find(ids, play.players()[seat]) - ids.begin();
        const Value answer = members[member].ask(wire::compareAndSet(game / nodes::kCurrentAction, before, honest));
        ASSERT_TRUE(answer.is_object() && !wire::errorOf(answer)) << tree::serialise(answer);
        before = stored(game / nodes::kCurrentAction);
        ASSERT_LT(++moves, 1000);
    }
    EXPECT_GT(moves, 52);
}

// The older room flow over real sockets, as a tampered creating device tries it: a member who is seated in a running
// game, a member banned for leaving, lengths that no game offers, and a type that is not the room's. Each is refused or
// replaced, and each game that is dealt plays to its award.
class TamperedOlderFlow : public testing::Test {
protected:
    void SetUp() override {
        admin.emplace(io, server.address(), server.operatorToken());
        guests = load::Client(io, server.address()).makeGuests(8);
        // The second and three strangers are at a social table.
        std::deque<load::Applicant> table;
        for (const std::size_t index : {1, 5, 6, 7}) table.emplace_back(io, server.address(), guests[index]).ask(1);
        for (const load::Applicant& one : table) load::runUntil(io, [&] { return !one.announcements().empty(); });
        running = {table[0].announcements()[0].game, table[0].announcements()[0].server};
        for (std::size_t index = 0; index < guests.size(); ++index) {
            clients.emplace(guests[index].uid,
                            std::make_unique<load::Client>(io, server.address(), guests[index].token));
            if (index == 0 || (index >= 2 && index <= 4)) {
                clients.at(guests[index].uid)
                    ->demand(wire::set(nodes::kUsers / guests[index].uid, load::newUser(guests[index].uid)));
            }
        }
        // The third left three games today.
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        admin->demand(wire::set(nodes::kUsers / uid(2) / "exits",
                                tree::Object{{"count", 3}, {"banMinutes", 3}, {"banEnds", now + 180'000}}));
    }

    const std::string& uid(std::size_t index) const { return guests.at(index).uid; }
    load::Client& as(const std::string& uid) { return *clients.at(uid); }
    Value stored(const tree::Path& path) { return child(admin->demand(wire::get(path)), "value"); }
    std::string outcome(const std::string& uid, tree::Object request) {
        return tree::asText(child(as(uid).ask(std::move(request)), "error")).value_or("ok");
    }

    // A room of these members, tagged as given, each of whom names it as the room they wait in. It plays one hand: the
    // computer's seats take a second a move.
    std::string fillRoom(const std::vector<std::string>& members, const std::string& tag) {
        const std::string room = "room" + members[0];
        tree::Object players;
        for (const std::string& member : members) players["player" + std::to_string(players.size() + 1)] = member;
        admin->demand(wire::set(nodes::kOlderRooms / room, tree::Object{{"id", room},
                                                                        {"players", players},
                                                                        {"selectedShots", 1},
                                                                        {"full", true},
                                                                        {"full_grade", "True_" + tag}}));
        for (const std::string& member : members) {
            as(member).demand(wire::set(nodes::kOlderRoomPending / member / "room/roomid", Value(room.c_str())));
        }
        return room;
    }

    static Value createdGame(const std::string& room, const std::vector<std::string>& members, const char* type,
                             int shots) {
        boost::json::array seats;
        for (const std::string& member : members) seats.push_back(tree::Object{{"playerId", member}});
        return tree::Object{{"id", room},         {"server", "default"},    {"type", type},
                            {"selectedGrade", 0}, {"selectedShots", shots}, {"players", seats}};
    }

    // "ok", or the referee's word on a typed message.
    std::string typedMessage(const std::string& writer, const tree::Path& game) {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const Value answer = as(writer).ask(
            wire::set(game / "Messages" / keys.next(now), tree::Object{{"senderid", writer},
                                                                       {"sendername", "name"},
                                                                       {"text", "hello"},
                                                                       {"type", "text"},
                                                                       {"timestamp", tree::serverTimestamp()}}));
        return tree::asText(child(answer, "message")).value_or("ok");
    }

    void playToAward(const tree::Path& game) {
        playMembersGameToAward(
            game, [&](const tree::Path& path) { return stored(path); },
            [&](const std::string& uid) -> load::Client* {
                const auto member = clients.find(uid);
                return member == clients.end() ? nullptr : &as(uid);
            },
            [&] {
                for (auto& [member, client] : clients) client->request({{"op", "ping"}}, [](const Value&) {});
            });
    }

    load::TempFolder folder;
    load::ServerProcess server{folder.path(), load::withoutRateLimits()};
    boost::asio::io_context io;
    std::optional<load::Client> admin;
    std::vector<Guest> guests;
    std::map<std::string, std::unique_ptr<load::Client>> clients;
    moves::HeldSeat running;
    tree::PushKeys keys{11};
};

TEST_F(TamperedOlderFlow, SeatsOnlyWhomMatchmakingWouldAndTheRoomDecidesTheTypeAndTheLength) {
    // Rooms of lengths that no game offers are not opened.
    for (const Value& shots : {Value(2), Value(0), Value(-1)}) {
        EXPECT_EQ(outcome(uid(0), wire::set(nodes::kOlderRooms / ("short" + uid(0)),
                                            tree::Object{{"id", "short" + uid(0)},
                                                         {"players", {{"player1", uid(0)}}},
                                                         {"selectedShots", shots}})),
                  "permission-denied")
            << shots;
    }

    // A room that strangers can find, of a member seated in a running game, one banned for leaving and two others.
    const std::vector<std::string> open{uid(0), uid(1), uid(2), uid(3)};
    const std::string room = fillRoom(open, "0");
    const tree::Path game = nodes::kGames / room;
    for (const int shots : {2, 0, -1, 6}) {
        EXPECT_EQ(outcome(uid(0), wire::set(game, createdGame(room, open, "Private", shots))), "permission-denied")
            << shots;
    }
    ASSERT_EQ(outcome(uid(0), wire::set(game, createdGame(room, open, "Private", 1))), "ok");
    load::runUntil(io, [&] { return !stored(game / nodes::kCurrentAction).is_null(); });
    EXPECT_EQ(stored(game / "type"), "Social");
    const Value seats = stored(game / "players");
    const std::vector<std::string> expected{uid(0), "Computer 2", "Computer 3", uid(3)};
    for (std::size_t seat = 0; seat < expected.size(); ++seat) {
        EXPECT_EQ(child(seats.at(seat), "playerId"), Value(expected[seat].c_str())) << seat;
        EXPECT_EQ(child(seats.at(seat), "selectedShots"), 1) << seat;
    }
    EXPECT_THAT(typedMessage(uid(0), game), testing::HasSubstr("typed text only at a private room's table"));
    // The seat that was held stays where it is, and its member is told so when asking for another game.
    EXPECT_EQ(
        child(as(uid(1)).ask(wire::set(nodes::kWaitingPlayers / ("again" + uid(1)), load::socialRequest(uid(1), 1))),
              "message"),
        Value(moves::refusalOf(running).c_str()));
    playToAward(game);

    // Among friends the ban does not count, whatever the creator calls the game, and typed chat is open.
    const std::vector<std::string> friends{uid(2), uid(4), uid(0), uid(3)};
    load::runUntil(io, [&] { return child(stored(nodes::kRunningGames / room), "state") == "settled"; });
    const std::string privateRoom = fillRoom(friends, "privateroom");
    const tree::Path privateGame = nodes::kGames / privateRoom;
    ASSERT_EQ(outcome(uid(2), wire::set(privateGame, createdGame(privateRoom, friends, "Social", 5))),
              "permission-denied");
    ASSERT_EQ(outcome(uid(2), wire::set(privateGame, createdGame(privateRoom, friends, "Social", 1))), "ok");
    load::runUntil(io, [&] { return !stored(privateGame / nodes::kCurrentAction).is_null(); });
    EXPECT_EQ(stored(privateGame / "type"), "Private");
    const Value friendsSeats = stored(privateGame / "players");
    for (std::size_t seat = 0; seat < friends.size(); ++seat) {
        EXPECT_EQ(child(friendsSeats.at(seat), "playerId"), Value(friends[seat].c_str())) << seat;
    }
    EXPECT_EQ(typedMessage(uid(2), privateGame), "ok");
    playToAward(privateGame);
}

}  // namespace
}  // namespace qorva::server
