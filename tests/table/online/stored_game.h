// An online game without devices or a network: the stored node, and the four seats' views of it.
#pragma once

#include <random>

#include "moves/judge.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "rules/deal.h"
#include "server/component/game_record.h"
#include "table/online/protocol.h"
#include "tree/value.h"

namespace qorva::table {

class StoredGame {
public:
    explicit StoredGame(rules::GameRules terms = {}, unsigned seed = 1) : rules(terms), random(seed) {
        server::NewGame game{.id = "g", .server = "s", .selectedGrade = 1, .selectedShots = terms.TOTALSHOTS};
        for (const rules::Seat seat : rules::kSeats) game.seats[seat] = {.playerId = ids[seat], .earningPoints = 10};
        node = tree::normalised(server::createGameRecord(game, random).at("actions").at("current action"));
    }

    // Goes on from a node that a server holds.
    StoredGame(tree::Value stored, SeatIds seats, rules::GameRules terms)
        : ids(std::move(seats)), rules(terms), node(std::move(stored)) {}

    // The seats as the device at `seat` numbers them.
    SeatIds idsFrom(rules::Seat seat) const { return fromSeat(ids, seat); }

    GameNode read(rules::Seat seat = 0) const { return readGameNode(node, idsFrom(seat), rules.gameName); }

    // The move that the device at `seat` would write for the computer.
    Action dueMove(rules::Seat seat = 0) {
        const GameNode now = read(seat);
        const SeatIds turned = idsFrom(seat);
        const Actions actions(now, turned);
        switch (now.due()) {
            case Due::Start: return actions.startGame();
            case Due::Bid: return actions.bid(rules::chooseorderforplayer(now.hand, *now.hand.turn()).call, true);
            case Due::CloseAuction: return actions.closeAuction();
            case Due::Trump: return actions.trump(rules::chooseTrump(now.hand, std::nullopt), true);
            case Due::Card: return actions.card(rules::choosecardforplayer(now.hand, *now.hand.turn(), random), true);
            case Due::TrickEnd: return actions.endTrick();
            default: return actions.newRound(rules::dealHands(rules::randomizeallcardslist(random)), 0);
        }
    }

    // Answers with the reason for a refusal, or with "".
    std::string write(const Action& action, rules::Seat seat = 0) {
        tree::Value attempt = node;
        if (const auto refusal = applyMove(attempt, action, writerAt(seat))) return *refusal;
        tree::resolveTimestamps(attempt, now);
        node = tree::normalised(attempt);
        return "";
    }

    // What the server says when the device at `seat` writes the move: the rule that it breaks, or "".
    std::string judge(const Action& action, rules::Seat seat, std::int64_t at) {
        tree::Value attempt = node;
        if (const auto refusal = applyMove(attempt, action, writerAt(seat))) return *refusal;
        return judgeWritten(tree::normalised(attempt), seat, at);
    }

    // The same for a node that the device wrote by hand.
    std::string judgeWritten(const tree::Value& written, rules::Seat seat, std::int64_t at) {
        const GameTerms terms{.ids = ids, .selectedGrade = {"1", "1", "1", "1"}, .rules = rules};
        const Dealer dealer = [this](std::span<const rules::Card>) {
            return rules::dealHands(rules::randomizeallcardslist(random));
        };
        const Attendance present{};
        const rules::Dice dice(random);
        const auto verdict = judgeMove(
            node, written,
            {.terms = terms, .writer = ids[seat], .now = at, .seen = present, .dealer = dealer, .dice = dice});
        const auto* refused = std::get_if<Refused>(&verdict);
        return refused ? refused->rule : "";
    }

    // The node that the device at `seat` writes for the move.
    tree::Value written(const Action& action, rules::Seat seat) const {
        tree::Value attempt = node;
        if (const auto refusal = applyMove(attempt, action, writerAt(seat))) throw std::logic_error(*refusal);
        return tree::normalised(std::move(attempt));
    }

    void bid(rules::Call call, bool computer = false) {
        const GameNode now = read();
        write(Actions(now, ids).bid(call, computer));
    }

    void playUntil(Due due) {
        while (read().due() != due) {
            if (read().due() == Due::Nothing || !write(dueMove()).empty()) throw std::logic_error("the game is stuck");
        }
    }

    Writer writerAt(rules::Seat seat) const {
        Writer writer{.ids = idsFrom(seat), .selectedGrade = {"1", "1", "1", "1"}, .rules = rules};
        for (const rules::Seat other : rules::kSeats) writer.online[other] = online[rules::seatAfter(seat, other)];
        return writer;
    }

    const tree::Value& at(std::string_view key) const { return tree::child(node, key); }
    tree::Value& operator[](std::string_view key) { return node.as_object()[key]; }

    SeatIds ids{"a", "b", "c", "d"};
    rules::PerSeat<bool> online{true, true, true, true};
    rules::GameRules rules;
    std::mt19937 random;
    std::int64_t now = 1'800'000'000'000;
    tree::Value node;
};

}  // namespace qorva::table
