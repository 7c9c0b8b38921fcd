// A tampered app at a real server over real sockets: it sits at a real game and tries every forgery it can, while the
// honest moves of the four seats play the game to its end.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "load/applicant.h"
#include "load/honest_play.h"
#include "load/process.h"
#include "load/server_process.h"
#include "rules/deal.h"
#include "server/component/nodes.h"
#include "server/component/settlement.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using load::Guest;
using tree::child;
using tree::Value;

class TamperedApp : public testing::Test {
protected:
    void SetUp() override {
        server.emplace(folder.path(), load::withoutRateLimits());
        const server::InstanceAddress lobby = server->address();
        std::deque<load::Applicant> four;
        for (const Guest& guest : load::Client(io, lobby).makeGuests(4)) four.emplace_back(io, lobby, guest).ask(1);
        for (const load::Applicant& one : four) load::runUntil(io, [&] { return !one.announcements().empty(); });
        game = four[0].announcements()[0].game;
        instance = four[0].announcements()[0].server;
        const Value record = operatorRead(nodes::kGames / game);
        play.emplace(load::HonestPlay::of(record));
        for (const rules::Seat seat : rules::kSeats) {
            for (const load::Applicant& one : four) {
                if (one.guest().uid == play->players()[seat])
                    seats.emplace_back(io, server->address(instance), one.guest().token);
            }
        }
        figuresBefore = figures();
    }

    Value operatorRead(const tree::Path& path) {
        load::Client admin(io, server->address(instance), server->operatorToken());
        return child(admin.demand(wire::get(path)), "value");
    }
    Value node() { return operatorRead(nodes::kGames / game / nodes::kCurrentAction); }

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
    std::deque<load::Client> seats;  // In play order.
    Value figuresBefore;
    std::mt19937 random{7};
};

Value with(Value value, const tree::Path& path, Value field) {
    tree::setAt(value, path, std::move(field));
    return tree::normalised(std::move(value));
}

TEST_F(TamperedApp, EveryForgeryIsRefusedAndEveryHonestMoveLands) {
    const auto& ids = play->players();
    std::set<std::string> tried;
    const auto once = [&](const std::string& name) { return tried.insert(name).second; };
    Value before = node();

    while (child(before, "earnedcoinslist").is_null()) {
        const load::HonestPlay::Turn turn = play->due(before);
        const rules::Seat seat = turn.seat.value_or(static_cast<rules::Seat>(random() % rules::kSeatCount));
        const rules::Seat other = rules::seatAfter(seat);
        const Value honest = play->move(before, seat, random);
        const moves::GameNode read = moves::readGameNode(before, ids, rules::GameName::QORVA);

        if (turn.move == moves::Due::Start && once("start")) {
            Value award = with(honest, "earnedcoinslist/" + ids[0], 9999);
            expectRefused(0, before, with(award, "earnedcoinslist/seeked", true),
                          "an award or a seek that the tricks do not show");
            expectRefused(seat, before, with(honest, "junk", 1), "a field that the move does not give: 'junk'");
            EXPECT_EQ(move(seat, before, "a node").substr(0, 17), "permission-denied");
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
                      "permission-denied: refused by the referee: a leave counts 1 to 3");
            EXPECT_EQ(write(3, wire::set(nodes::kGames / game / "exitedPlayers" / ids[3], 1)), "ok");
            EXPECT_EQ(operatorRead(nodes::kGames / game / "exitedPlayers" / ids[3]), 1);
        }
        EXPECT_EQ(figures(), figuresBefore) << "nothing is credited while the game runs";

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

}  // namespace
}  // namespace qorva::server
