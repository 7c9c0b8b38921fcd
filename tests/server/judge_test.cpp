// The judge's allowances, each at its edge: where what lands may differ from what a device wrote, and where it may not.
#include "moves/judge.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "load/honest_play.h"
#include "moves/actions.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "rules/deal.h"
#include "tree/json_text.h"

namespace qorva::moves {
namespace {

using rules::Seat;
using tree::child;
using tree::Value;

constexpr std::int64_t kStart = 1'800'000'000'000;

// A game of four people, judged as the server judges it; each move lands at the time it is written.
class Judging : public testing::Test {
protected:
    Judging() {
        std::mt19937 random(11);
        const Value record = load::newGameRecord("g", "games1", ids, 0, 5, random);
        terms = gameTermsOf(child(record, "players"), child(record, "selectedShots"));
        node = child(child(record, "actions"), "current action");
    }

    GameNode read(Seat seat = 0) const { return readGameNode(node, fromSeat(ids, seat), terms.rules.gameName); }

    // The node that the device at `seat` writes for the move that `make` builds from what it read.
    Value written(Seat seat, const std::function<Action(const Actions&, const GameNode&)>& make,
                  rules::PerSeat<bool> online = {true, true, true, true}) const {
        const GameNode now = read(seat);
        const SeatIds turned = fromSeat(ids, seat);
        Writer writer{.ids = turned, .selectedGrade = fromSeat(terms.selectedGrade, seat), .rules = terms.rules};
        writer.online = fromSeat(online, seat);
        Value attempt = node;
        if (const auto refusal = applyMove(attempt, make(Actions(now, turned), now), writer)) {
            throw std::logic_error(*refusal);
        }
        return tree::normalised(std::move(attempt));
    }

    std::variant<Judged, Refused> judge(const Value& wrote, Seat seat) const {
        const rules::Dice dice([this](int count) { return rolls % count; });
        const Dealer dealer = [](std::span<const rules::Card>) {
            std::mt19937 random(5);
            return rules::dealHands(rules::randomizeallcardslist(rules::Dice(random)));
        };
        return judgeMove(node, wrote,
                         {.terms = terms,
                          .writer = ids[seat],
                          .now = now,
                          .seen = seen,
                          .dealer = dealer,
                          .dice = dice,
                          .trumpWishes = wishes});
    }

    // What lands, or the rule broken.
    Value lands(const Value& wrote, Seat seat) const {
        auto verdict = judge(wrote, seat);
        if (const auto* refused = std::get_if<Refused>(&verdict)) return Value(refused->rule.c_str());
        Judged& judged = std::get<Judged>(verdict);
        return judged.asWritten ? wrote : judged.lands;
    }

    void land(const Value& wrote, Seat seat) {
        const Value landed = lands(wrote, seat);
        ASSERT_TRUE(landed.is_object()) << landed;
        node = landed;
        now += 100;
    }

    // Each seat in turn plays the computer's choice in its own name.
    void playUntil(Due due) {
        while (read().due() != due) {
            const GameNode now = read();
            const Seat seat = now.hand.turn().value_or(0);
            land(written(seat, [&](const Actions& actions, const GameNode& seen) { return honest(actions, seen); }),
                 seat);
        }
    }

    Action honest(const Actions& actions, const GameNode& now) const {
        std::mt19937 random(3);
        switch (now.due()) {
            case Due::Start: return actions.startGame();
            case Due::Bid: return actions.bid(rules::chooseorderforplayer(now.hand, 0).call, false);
            case Due::CloseAuction: return actions.closeAuction();
            case Due::Trump: return actions.trump(now.hand.trumpChoice().nameable().front(), false);
            case Due::Card: return actions.card(rules::choosecardforplayer(now.hand, 0, rules::Dice(random)), false);
            case Due::TrickEnd: return actions.endTrick();
            default: return actions.newRound(rules::dealHands(rules::randomizeallcardslist(rules::Dice(random))), 0);
        }
    }

    // The seat whose move is due, in play order.
    Seat turn() const { return read().hand.turn().value(); }
    // When that seat's time is up by the server's clock.
    std::int64_t timeUp() const {
        const GameNode now = read();
        return now.timestamp + std::int64_t{now.duration} * 1000;
    }

    SeatIds ids{"ann", "bob", "cid", "dot"};
    GameTerms terms;
    Value node;
    std::int64_t now = kStart;
    Attendance seen{};
    rules::PerSeat<std::optional<rules::Suit>> wishes{};
    int rolls = 0;
};

TEST_F(Judging, TheTimeAndTheDealAreTheServers) {
    playUntil(Due::Start);
    const Value start = written(0, [](const Actions& actions, const GameNode&) { return actions.startGame(); });
    Value forged = start;
    forged.as_object()["timestamp"] = 1;
    EXPECT_EQ(child(lands(forged, 0), "timestamp"), now);

    playUntil(Due::HandEnd);
    const Value end = written(2, [&](const Actions& actions, const GameNode& seen) { return honest(actions, seen); });
    const Value landed = lands(end, 2);
    ASSERT_TRUE(landed.is_object()) << landed;
    EXPECT_NE(child(landed, "handcards"), child(end, "handcards"));
    Value otherField = end;
    otherField.as_object()["lastroundstartplayer"] = ids[1];
    EXPECT_EQ(lands(otherField, 2), "a turn out of order");
}

// Another seat's move lands only as the computer's, from the margin before that seat's time is up; and then it is the
// computer's own choice, whatever the device chose.
TEST_F(Judging, AnotherSeatIsTheComputersOnlyOnceItsTimeIsNearlyUp) {
    playUntil(Due::Bid);
    const Seat late = turn();
    const Seat writer = rules::seatAfter(late);
    const rules::Call computers = rules::chooseorderforplayer(read().hand, late).call;
    // The device names a bid of its own choosing: the highest there is, for the late seat.
    const Value forged =
        written(writer, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kHighestBid, true); });
    const Value asPerson = written(
        writer, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kHighestBid, false); });

    now = timeUp() - kLateMoveMarginMs - 1;
    EXPECT_EQ(lands(forged, writer), "the computer's move before the seat's time is up");
    now += 1;
    EXPECT_EQ(lands(asPerson, writer), "a move for another seat that is not the computer's");
    const Value landed = lands(forged, writer);
    ASSERT_TRUE(landed.is_object()) << landed;
    const Value expected = computers ? Value(std::to_string(*computers).c_str()) : Value("pass");
    EXPECT_EQ(child(landed, "order"), expected);
    EXPECT_EQ(std::get<Judged>(judge(forged, writer)).takenOver, ids[late]);
}

// Whether a seat's computer move waits is read from the seat as the move is judged: the computer plays at once for a
// seat that is away, a computer's or gone, whatever turn time landed for it, and a short turn that landed while the
// seat was away gives it nothing once it is present again.
TEST_F(Judging, TheComputerPlaysAtOnceForASeatThatIsAwayAndOnlyLateForAPresentOne) {
    playUntil(Due::Bid);
    const Seat speaker = turn();
    const Seat late = rules::seatAfter(speaker);
    const Seat writer = rules::seatAfter(late);
    const auto forLate = [&](Seat by) {
        return written(by, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kPass, true); });
    };
    struct Case {
        const char* name;
        SeatFacts facts;
        Seat by;
        std::int64_t from;  // After the node's time; 0 is at once.
    };
    const std::int64_t full = std::int64_t{PlayerPlaySocialTimeOnline} * 1000;
    const std::vector<Case> cases{
        {"still away", {.away = true}, writer, 0},
        {"a computer seat", {.computer = true}, writer, 0},
        {"gone", {.left = true}, writer, 0},
        {"present again", {}, writer, full - kLateMoveMarginMs},
        {"its own mark, present again", {}, late, full - kLateMoveMarginMs},
        {"its own mark, away", {.away = true}, late, 0},
    };
    const Value before = node;
    for (const bool landedShort : {true, false}) {
        node = before;
        rules::PerSeat<bool> online{true, true, true, true};
        online[late] = !landedShort;
        seen[late].away = landedShort;
        land(written(
                 speaker, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kPass, false); },
                 online),
             speaker);
        ASSERT_EQ(read().duration, landedShort ? kAwayTurnTime : PlayerPlaySocialTimeOnline);
        const std::int64_t landedAt = read().timestamp;
        const std::string landed = landedShort ? "; 1 s landed" : "; the game's time landed";
        for (const Case& each : cases) {
            seen[late] = each.facts;
            const Value wrote = forLate(each.by);
            if (each.from > 0) {
                now = landedAt + each.from - 1;
                EXPECT_TRUE(lands(wrote, each.by).is_string()) << each.name << landed;
            }
            now = landedAt + each.from;
            EXPECT_TRUE(lands(wrote, each.by).is_object()) << each.name << landed;
        }
        seen[late] = {};
        now = landedAt + full - kLateMoveMarginMs - 1;
        EXPECT_EQ(lands(forLate(late), late), "the computer's move before the writer's own time is up") << landed;
        EXPECT_EQ(lands(forLate(writer), writer), "the computer's move before the seat's time is up") << landed;
    }
}

TEST_F(Judging, TheComputersTrumpAndCardAreTheServersRoll) {
    playUntil(Due::Trump);
    const Seat bidder = turn();
    const GameNode before = read();
    const rules::Suit computers = rules::chooseTrump(before.hand, std::nullopt);
    now = timeUp();
    for (const rules::Suit suit : rules::kSuits) {
        const Value wrote =
            written(bidder, [&](const Actions& actions, const GameNode&) { return actions.trump(suit, true); });
        EXPECT_EQ(child(lands(wrote, bidder), "cutter"), Value(rules::suitLetter(computers).c_str()))
            << rules::suitLetter(suit);
    }
    land(written(bidder, [&](const Actions& actions, const GameNode&) { return actions.trump(computers, true); }),
         bidder);

    playUntil(Due::Card);
    const Seat seat = turn();
    this->now = timeUp();
    const GameNode now = read();
    const rules::CardSet playable = now.hand.playable(seat);
    // Whatever card the device names, every roll of the server's dice gives the card that the computer plays on it.
    for (rolls = 0; rolls < 4; ++rolls) {
        const rules::Card servers =
            rules::choosecardforplayer(now.hand, seat, rules::Dice([this](int count) { return rolls % count; }));
        for (const rules::Card named : playable) {
            const Value wrote =
                written(seat, [&](const Actions& actions, const GameNode&) { return actions.card(named, true); });
            EXPECT_EQ(child(lands(wrote, seat), "card"), Value(servers.name().c_str())) << named.name();
        }
    }
}

// A turn of 1 s lands only for a seat that the server saw to be a computer, gone, away, or the writer's own; for any
// other the game's turn time lands. The game's time lands where 1 s would be allowed, and no other time at all.
// The server's computer bids as a device's would, and tells what that bid found to wish for as trump. At a time-out
// over the trump it names the wish that the server kept for the bidder's seat, from whichever hand, not one of its own
// hand's suits.
TEST_F(Judging, TheComputersTrumpIsTheWishItsBidsLeftAtTheSeat) {
    playUntil(Due::Bid);
    const Seat first = turn();
    now = timeUp();
    const auto computerBid = [&](Seat by) {
        return written(by, [](const Actions& actions, const GameNode& seen) {
            return actions.bid(rules::chooseorderforplayer(seen.hand, *seen.hand.turn()).call, true);
        });
    };
    const auto computers = rules::chooseorderforplayer(read().hand, first);
    auto verdict = judge(computerBid(rules::seatAfter(first)), rules::seatAfter(first));
    ASSERT_TRUE(std::holds_alternative<Judged>(verdict));
    EXPECT_EQ(std::get<Judged>(verdict).trumpWish, computers.preferredTrump);
    verdict =
        judge(written(first, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kPass, false); }),
              first);
    ASSERT_TRUE(std::holds_alternative<Judged>(verdict));
    EXPECT_EQ(std::get<Judged>(verdict).trumpWish, std::nullopt) << "a person's bid finds no wish";

    playUntil(Due::Trump);
    const Seat bidder = turn();
    const GameNode before = read();
    const rules::TrumpChoice choice = before.hand.trumpChoice();
    const Seat writer = rules::seatAfter(bidder);
    now = timeUp();
    std::set<rules::Suit> named;
    for (const std::optional<rules::Suit> wish :
         {std::optional<rules::Suit>(), std::optional(rules::Suit::Spades), std::optional(rules::Suit::Hearts),
          std::optional(rules::Suit::Diamonds), std::optional(rules::Suit::Clubs)}) {
        wishes = {};
        wishes[bidder] = wish;
        // What another seat holds, or wishes for, is no matter.
        wishes[writer] = rules::Suit::Clubs;
        const rules::Suit expected = choice.checktarneeblow(wish.value_or(rules::Suit::Hearts));
        named.insert(expected);
        const Value wrote = written(writer, [&](const Actions& actions, const GameNode&) {
            return actions.trump(before.hand.trumpChoice().nameable().front(), true);
        });
        EXPECT_EQ(child(lands(wrote, writer), "cutter"), Value(rules::suitLetter(expected).c_str()))
            << (wish ? rules::suitLetter(*wish) : "no wish");
    }
    EXPECT_GT(named.size(), 1U) << "the wishes make a difference in this deal";
}

TEST_F(Judging, AOneSecondTurnOnlyWhereTheServerSawADoor) {
    playUntil(Due::Bid);
    const Seat speaker = turn();
    const Seat next = rules::seatAfter(speaker);
    const auto bidWith = [&](rules::PerSeat<bool> online) {
        return written(
            speaker, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kPass, false); }, online);
    };
    rules::PerSeat<bool> nextAway{true, true, true, true};
    nextAway[next] = false;

    struct Case {
        const char* name;
        SeatFacts facts;
        bool ownSeat;
        int lands;
    };
    const std::vector<Case> cases{
        {"present", {}, false, PlayerPlaySocialTimeOnline},
        {"a computer seat", {.computer = true}, false, kAwayTurnTime},
        {"gone", {.left = true}, false, kAwayTurnTime},
        {"shown away", {.away = true}, false, kAwayTurnTime},
    };
    for (const Case& each : cases) {
        seen = {};
        seen[next] = each.facts;
        EXPECT_EQ(child(lands(bidWith(nextAway), speaker), "duration"), each.lands) << each.name;
        EXPECT_EQ(child(lands(bidWith({true, true, true, true}), speaker), "duration"), PlayerPlaySocialTimeOnline)
            << each.name << ": the game's time always lands";
    }
    seen = {};
    Value ownTime = bidWith({true, true, true, true});
    ownTime.as_object()["duration"] = 5;
    EXPECT_EQ(lands(ownTime, speaker), "a turn time of the writer's own");
}

TEST_F(Judging, AWritersOwnSeatMayHaveAOneSecondTurn) {
    playUntil(Due::Bid);
    const Seat speaker = turn();
    // The next seat bids late for the speaker, as the computer, and gives its own next turn 1 s.
    const Seat writer = rules::seatAfter(speaker);
    rules::PerSeat<bool> ownAway{true, true, true, true};
    ownAway[writer] = false;
    now = timeUp();
    const Value wrote = written(
        writer, [&](const Actions& actions, const GameNode&) { return actions.bid(rules::kPass, true); }, ownAway);
    EXPECT_EQ(child(lands(wrote, writer), "duration"), kAwayTurnTime);
}

}  // namespace
}  // namespace qorva::moves
