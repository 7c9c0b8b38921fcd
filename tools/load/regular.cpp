/*
 * Plays one user as a small state machine that step() advances by what two subscriptions show. The
 * lobby copy holds the announcement of a game; wait() asks for one, takes it up or clears it away.
 * Once game_ is set, the table copy drives play(): presence first, then moves, then finish(),
 * which settles the expected coins and empties game_. Only acknowledged writes are remembered, so
 * that what the server later lacks can be counted as lost.
 */
#include "load/regular.h"

#include <algorithm>

#include "load/honest_play.h"
#include "rules/points.h"
#include "rules/seat.h"
#include "server/component/decision.h"
#include "server/component/formulas.h"
#include "server/component/nodes.h"

namespace qorva::load {
namespace {

namespace nodes = server::nodes;
namespace wire = tree::wire;
using server::integerAt;
using server::textAt;
using tree::child;
using tree::Value;

constexpr int kShots = 1;
constexpr std::int64_t kChatEvery = 7;
// A request may have died with the server.
constexpr std::chrono::seconds kAskAgainAfter{5};

// Devices start once all are present, and give each seat the time of one that is.
bool allPresent(const Value& game) {
    const Value& flags = tree::at(game, "onlinestatus/players");
    return std::ranges::all_of(rules::kSeats, [&](rules::Seat seat) {
        return child(flags, textAt(child(child(game, "players"), std::to_string(seat)), "playerId")) == true;
    });
}

}  // namespace

Regular::Regular(boost::asio::io_context& io, std::string url, Guest guest)
    : url_(std::move(url)),
      uid_(std::move(guest.uid)),
      lobby_(io, guest.token),
      table_(io, guest.token),
      coins_(integerAt(newUser(uid_), "coins")),
      random_(static_cast<unsigned>(std::hash<std::string>{}(uid_))) {
    // follow() comes first because it creates the connection that write() uses.
    lobby_.follow({url_, "default"}, nodes::kGamesPending / uid_);
    lobby_.write(wire::set(nodes::kUsers / uid_, newUser(uid_)));
}

void Regular::step(bool wantsAnotherGame) {
    if (lobby_.hasEnded()) lobby_.follow({url_, "default"}, nodes::kGamesPending / uid_);
    if (!game_ && lobby_.isReady()) wait(wantsAnotherGame);
    if (game_ && table_.hasEnded()) table_.follow({url_, game_->announcement.server}, gamePath());
    if (game_ && table_.isReady()) play();
}

bool Regular::isCreditedIn(const Value& record) const {
    return integerAt(record, "coins") == coins_ && integerAt(record, "wins") == wins_ &&
           integerAt(record, "loses") == losses_;
}

tree::Path Regular::gamePath() const {
    return nodes::kGames / game_->announcement.game;
}

void Regular::wait(bool wantsAnotherGame) {
    const Value& announced = lobby_.node();
    if (announced.is_null()) {
        if (!wantsAnotherGame || Clock::now() < askAgainAt_) return;
        askAgainAt_ = Clock::now() + kAskAgainAfter;
        lobby_.write(wire::set(nodes::kWaitingPlayers / uid_, socialRequest(uid_, kShots)));
    } else if (textAt(announced, "roomId") == finished_) {
        // The game just finished is still announced; until this is removed, isAtRest() stays false
        // and no new request goes out.
        lobby_.write(wire::set(nodes::kGamesPending / uid_, nullptr));
    } else {
        game_ = {.announcement = {textAt(announced, "roomId"), textAt(announced, "server")}};
    }
}

void Regular::play() {
    const Value& game = table_.node();
    if (!game_->present) {
        // Only the acknowledgement sets the flag, so if the connection ends first, a later step
        // writes the presence again.
        table_.write(wire::update(gamePath() / "onlinestatus/players", {{uid_, true}}),
                     [this] { game_->present = true; });
        return;
    }
    const Value& action = tree::at(game, nodes::kCurrentAction);
    if (!action.is_object()) return;
    const std::int64_t made = movesIn(action);
    // A node with fewer moves than our last acknowledged one has gone back. This counts one loss
    // however long the gap, and lowering the mark keeps the next step from counting it again: from
    // 12 to 10, lost_ grows by 1 and the mark becomes 10.
    if (made < game_->lastMove) {
        ++lost_;
        game_->lastMove = made;
    }
    if (!child(action, "earnedcoinslist").is_null()) return finish(action);
    if (!allPresent(game)) return;
    const HonestPlay honest = HonestPlay::of(game);
    const std::optional<rules::Seat> seat = honest.seatOf(uid_);
    const HonestPlay::Turn turn = honest.due(action);
    // A turn without a seat is open to each player; the compare-and-set in move() refuses those
    // whose copy of the action is out of date.
    if (seat && (!turn.seat || turn.seat == seat)) move(action, honest.move(action, *seat, random_));
}

void Regular::move(const Value& action, Value next) {
    const std::int64_t number = movesIn(next);
    table_.write(wire::compareAndSet(gamePath() / nodes::kCurrentAction, action, std::move(next)),
                 [this, number] { game_->lastMove = number; });
    if (number % kChatEvery != 0) return;
    const std::string key = "after" + std::to_string(number);
    table_.write(wire::set(gamePath() / "Messages" / key, tree::Object{{"senderid", uid_}, {"text", "Well played"}}),
                 [this, key] { game_->messages.push_back(key); });
}

void Regular::finish(const Value& action) {
    lost_ += std::ranges::count_if(game_->messages, [&](const std::string& key) {
        return child(child(table_.node(), "Messages"), key).is_null();
    });
    const Value& award = child(action, "earnedcoinslist");
    const int points = server::earningPoints(0, kShots);
    const bool won = !child(award, uid_).is_null();
    const double factor = !won                               ? -server::kLoseFactor
                          : child(award, "seeked").is_null() ? 1
                                                             : rules::kSeekIncreaseScoreFactor;
    ++(won ? wins_ : losses_);
    // The cast drops the fraction towards zero, and the balance stops at zero: 30 coins less a
    // loss of 50 leave 0, not -20.
    coins_ = std::max<std::int64_t>(0, coins_ + static_cast<int>(factor * points));
    // Kept before game_ is emptied, so that wait() recognises the old announcement and does not
    // join the game again.
    finished_ = game_->announcement.game;
    game_.reset();
    table_.hangUp();
}

}  // namespace qorva::load
