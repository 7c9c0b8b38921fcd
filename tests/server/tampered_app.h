// A tampered app at a real server over real sockets: a real game of four guests, and the means to read it as the
// operator and to write to it as any of its seats.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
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

namespace wire = tree::wire;
using load::Guest;
using tree::child;
using tree::Value;

class TamperedApp : public testing::Test {
protected:
    // What the server is started with.
    virtual std::vector<std::string> serverOptions() const { return load::withoutRateLimits(); }

    void SetUp() override {
        server.emplace(folder.path(), serverOptions());
        const server::InstanceAddress lobby = server->address();
        std::deque<load::Applicant> four;
        for (const Guest& guest : load::Client(io, lobby).makeGuests(4)) four.emplace_back(io, lobby, guest).ask(1);
        for (const load::Applicant& one : four) load::runUntil(io, [&] { return !one.announcements().empty(); });
        game = four[0].announcements()[0].game;
        instance = four[0].announcements()[0].server;
        const Value record = operatorRead(nodes::kGames / game);
        play.emplace(load::HonestPlay::of(record));
        terms = moves::gameTermsOf(child(record, "players"), child(record, "selectedShots"));
        for (const rules::Seat seat : rules::kSeats) {
            for (const load::Applicant& one : four) {
                if (one.guest().uid == play->players()[seat]) {
                    seats.emplace_back(io, server->address(instance), one.guest().token);
                    tokens.push_back(one.guest().token);
                }
            }
        }
        figuresBefore = figures();
    }

    // Stops the server and starts it again on its data and port; the seats' devices connect again.
    void restartServer() {
        const std::string port = server->address().port;
        seats.clear();
        server.reset();
        server.emplace(folder.path(), load::withoutRateLimits({"--port", port}));
        for (const std::string& token : tokens) seats.emplace_back(io, server->address(instance), token);
    }

    Value operatorRead(const tree::Path& path) {
        load::Client admin(io, server->address(instance), server->operatorToken());
        return child(admin.demand(wire::get(path)), "value");
    }
    Value node() { return operatorRead(nodes::kGames / game / nodes::kCurrentAction); }
    Value presence() { return operatorRead(nodes::kGames / game / "onlinestatus/players"); }

    std::string markPresent(rules::Seat writer, rules::Seat seat, bool present) {
        return write(writer,
                     wire::update(nodes::kGames / game / "onlinestatus/players", {{play->players()[seat], present}}));
    }

    // The node that the device at `writer` writes for the seat whose move is due, as the computer, with a choice of
    // its own making.
    Value computerMove(const Value& before, rules::Seat writer,
                       const std::function<Action(const moves::Actions&, const moves::GameNode&)>& make) const {
        const moves::SeatIds ids = moves::fromSeat(terms.ids, writer);
        moves::Writer device{
            .ids = ids, .selectedGrade = moves::fromSeat(terms.selectedGrade, writer), .rules = terms.rules};
        device.online.fill(true);
        const moves::GameNode now = moves::readGameNode(before, ids, terms.rules.gameName);
        Value after = before;
        if (const auto refusal = moves::applyMove(after, make(moves::Actions(now, ids), now), device)) {
            throw std::logic_error(*refusal);
        }
        return tree::normalised(std::move(after));
    }

    // The computer's move for the seat whose move is due, written by the device at `writer`.
    Value asComputer(const Value& before, rules::Seat writer) const {
        return computerMove(before, writer, [](const moves::Actions& actions, const moves::GameNode& now) {
            switch (now.due()) {
                case moves::Due::Bid: return actions.bid(rules::kPass, true);
                case moves::Due::Trump: return actions.trump(rules::Suit::Clubs, true);
                default: return actions.card(now.hand.playable(*now.hand.turn()).lowest(), true);
            }
        });
    }

    // Waits until `ms` after the node's time has passed on the server's clock, which is this machine's.
    static void waitPast(const Value& node, std::int64_t ms) {
        const std::int64_t at = tree::asInteger(child(node, "timestamp")).value_or(0) + ms + 20;
        std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::milliseconds(at)));
    }

    // "ok", or the error and its message.
    std::string write(rules::Seat seat, tree::Object request) {
        const Value answer = seats.at(seat).ask(request);
        if (!wire::errorOf(answer)) return "ok";
        return tree::asText(child(answer, "error")).value_or("") + ": " +
               tree::asText(child(answer, "message")).value_or("");
    }
    std::string move(rules::Seat seat, const Value& before, const Value& after) {
        return write(seat, wire::compareAndSet(nodes::kGames / game / nodes::kCurrentAction, before, after));
    }

    // Every figure of every account that a game can change.
    Value figures() {
        load::Client admin(io, server->address(), server->operatorToken());
        tree::Object all;
        for (const std::string& uid : play->players()) {
            const Value user = child(admin.demand(wire::get(nodes::kUsers / uid)), "value");
            for (const char* key :
                 {"coins", "grade", "level", "levelPercent", "wins", "loses", "coins_weekly", "coins_monthly"}) {
                all[uid + '/' + key] = child(user, key);
            }
        }
        return all;
    }

    // The seats' honest moves, each from its own device, to the award.
    void playToTheAward() {
        Value before = node();
        while (child(before, "earnedcoinslist").is_null()) {
            const load::HonestPlay::Turn turn = play->due(before);
            const rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
            ASSERT_EQ(move(seat, before, play->move(before, seat, random)), "ok");
            before = node();
        }
    }

    // Each forgery must be refused, by name, and leave the node as it was.
    void expectRefused(rules::Seat seat, const Value& before, const Value& forged, const std::string& rule) {
        EXPECT_EQ(move(seat, before, forged), "permission-denied: refused by the referee: " + rule);
        EXPECT_EQ(node(), before) << rule;
    }

    load::TempFolder folder;
    std::optional<load::ServerProcess> server;
    boost::asio::io_context io;
    std::string game;
    std::string instance;
    std::optional<load::HonestPlay> play;
    moves::GameTerms terms;
    std::deque<load::Client> seats;   // In play order.
    std::vector<std::string> tokens;  // Of the seats' users, in play order.
    Value figuresBefore;
    std::mt19937 random{7};
};

inline Value with(Value value, const tree::Path& path, Value field) {
    tree::setAt(value, path, std::move(field));
    return tree::normalised(std::move(value));
}

// Plays a members' game to its award as their devices would: each move from the device of its seat, and a computer
// seat's from the next member's device with the computer mark, at once. `read` reads where the game is stored,
// `deviceOf` gives a member's connection (none for a computer seat), and `keepAlive` lets the members who only look
// on say something now and then, as an app does, or the server ends their link.
inline void playMembersGameToAward(const tree::Path& game, const std::function<Value(const tree::Path&)>& read,
                                   const std::function<load::Client*(const std::string&)>& deviceOf,
                                   const std::function<void()>& keepAlive) {
    const Value record = read(game);
    const load::HonestPlay play = load::HonestPlay::of(record);
    const moves::GameTerms terms = moves::gameTermsOf(child(record, "players"), child(record, "selectedShots"));
    const auto isMember = [&](rules::Seat seat) { return deviceOf(play.players()[seat]) != nullptr; };
    std::mt19937 random(5);
    Value before = read(game / nodes::kCurrentAction);
    int moves = 0;
    auto lastPing = std::chrono::steady_clock::now();
    while (child(before, "earnedcoinslist").is_null()) {
        if (std::chrono::steady_clock::now() - lastPing > std::chrono::seconds(10)) {
            keepAlive();
            lastPing = std::chrono::steady_clock::now();
        }
        const load::HonestPlay::Turn turn = play.due(before);
        rules::Seat seat = turn.seat.value_or(moves % rules::kSeatCount);
        while (!turn.seat && !isMember(seat)) seat = rules::seatAfter(seat);
        rules::Seat writer = seat;
        while (!isMember(writer)) writer = rules::seatAfter(writer);
        Value after;
        if (writer == seat) {
            after = play.move(before, seat, random);
        } else {
            const moves::SeatIds ids = moves::fromSeat(terms.ids, writer);
            moves::Writer device{
                .ids = ids, .selectedGrade = moves::fromSeat(terms.selectedGrade, writer), .rules = terms.rules};
            device.online.fill(true);
            const moves::GameNode now = moves::readGameNode(before, ids, terms.rules.gameName);
            const moves::Actions actions(now, ids);
            const auto rotated = static_cast<rules::Seat>((seat + rules::kSeatCount - writer) % rules::kSeatCount);
            const Action action = turn.move == moves::Due::Bid ? actions.bid(rules::kPass, true)
                                  : turn.move == moves::Due::Trump
                                      ? actions.trump(rules::Suit::Clubs, true)
                                      : actions.card(now.hand.playable(rotated).lowest(), true);
            after = before;
            ASSERT_EQ(moves::applyMove(after, action, device), std::nullopt);
            after = tree::normalised(std::move(after));
        }
        // A computer's seat is given 1 s, as honest devices give it.
        Value resolved = after;
        tree::resolveTimestamps(resolved, 0);
        if (const auto next = play.due(resolved).seat; next && !isMember(*next)) {
            after = with(after, "duration", moves::kAwayTurnTime);
        }
        const Value answer =
            deviceOf(play.players()[writer])->ask(wire::compareAndSet(game / nodes::kCurrentAction, before, after));
        ASSERT_TRUE(answer.is_object() && !wire::errorOf(answer)) << tree::serialise(answer);
        ++moves;
        before = read(game / nodes::kCurrentAction);
        ASSERT_LT(moves, 1000);
    }
    EXPECT_GT(moves, 52);
}

}  // namespace qorva::server
