/*
 * Works out from a game's node what its players gain or pay, and changes nothing itself. For a
 * finished game, finalCredits gathers one result per seat from the award, the server's earning
 * points and the exits, and leaves the sums to rules::settlePoints. leaverCharges looks at neither
 * award nor earnings, so it also serves a game that has none.
 */
#include "server/component/settlement.h"

#include <algorithm>

#include "rules/points.h"
#include "server/component/decision.h"
#include "server/component/game_record.h"
#include "server/component/nodes.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Value;

// Clamped before the cast, so that no stored number can wrap: -5 gives 0, and 2,500,000 gives
// 1,000,000.
int narrowed(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, 0, 1'000'000));
}

int exitsOf(const Value& game, const std::string& uid) {
    return narrowed(integerAt(child(game, "exitedPlayers"), uid));
}

// Neighbours must differ all the way round: won, lost, won, lost passes, while two winners side by
// side fail, and so does a game without an award, where nobody has won.
bool isOneTeamsWin(const rules::PerSeat<rules::SeatResult>& seats) {
    return std::ranges::all_of(rules::kSeats,
                               [&](rules::Seat seat) { return seats[seat].won != seats[rules::seatAfter(seat)].won; });
}

}  // namespace

std::vector<std::string> peopleOf(const Value& game) {
    std::vector<std::string> uids;
    for (const tree::Child& record : tree::children(child(game, "players"))) {
        const GameSeat seat = readSeatRecord(*record.value);
        if (!seat.isComputer && tree::isValidKey(seat.playerId)) uids.push_back(seat.playerId);
    }
    return uids;
}

bool hasLeft(const Value& game, const std::string& uid) {
    return !child(child(game, "exitedPlayers"), uid).is_null();
}

std::optional<Credits> finalCredits(const Value& game) {
    const Value& action = tree::at(game, nodes::kCurrentAction);
    const Value& award = child(action, "earnedcoinslist");
    // The award's own amounts are a device's word; these are the server's, and no device can change them.
    const Value& earning = child(action, "earningPoints");

    rules::GameResult result{.seeked = !child(award, "seeked").is_null(),
                             .loseFactor = tree::asNumber(child(earning, "loseFactor")).value_or(0),
                             .isPrivate = textAt(game, "type") == "Private"};
    rules::PerSeat<std::string> ids;
    for (const rules::Seat index : rules::kSeats) {
        const GameSeat seat = readSeatRecord(child(child(game, "players"), std::to_string(index)));
        ids[index] = seat.playerId;
        result.seats[index] = {.won = !child(award, seat.playerId).is_null(),
                               .isComputer = seat.isComputer,
                               .earningPoints = narrowed(integerAt(earning, seat.playerId))};
        // Stays empty for a player who has not left. An exit count of 0 still means that they
        // left, so the tests below ask whether there is a value, not how large it is.
        if (hasLeft(game, seat.playerId)) result.seats[index].exits = exitsOf(game, seat.playerId);
    }
    if (!isOneTeamsWin(result.seats)) return std::nullopt;

    Credits credits;
    const auto points = rules::settlePoints(result);
    for (const rules::Seat index : rules::kSeats) {
        const rules::SeatResult& seat = result.seats[index];
        // A seat to which the rules give no points gets no entry. The win does not count for one
        // who left, even when their team has won.
        if (points[index]) credits[ids[index]] = {*points[index], seat.won && !seat.exits, seat.exits.has_value()};
    }
    return credits;
}

// A private game's leave costs the same, though its warning hides the figure.
Credits leaverCharges(const Value& game) {
    Credits credits;
    for (const std::string& uid : peopleOf(game)) {
        if (hasLeft(game, uid)) credits[uid] = {.points = -rules::exitPenalty(exitsOf(game, uid)), .left = true};
    }
    return credits;
}

}  // namespace qorva::server
