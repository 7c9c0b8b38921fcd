#include "load/regular.h"

#include <algorithm>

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
constexpr std::int64_t kMovesInGame = 60;
constexpr std::int64_t kChatEvery = 7;
// A request may have died with the server.
constexpr std::chrono::seconds kAskAgainAfter{5};

std::string playerAt(const Value& game, std::int64_t turn) {
    return textAt(child(child(game, "players"), std::to_string(turn % rules::kSeatCount)), "playerId");
}

}  // namespace

Regular::Regular(boost::asio::io_context& io, std::string url, Guest guest)
    : url_(std::move(url)),
      uid_(std::move(guest.uid)),
      lobby_(io, guest.token),
      table_(io, guest.token),
      coins_(integerAt(newUser(uid_), "coins")) {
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
        lobby_.write(wire::set(nodes::kGamesPending / uid_, nullptr));
    } else {
        game_ = {.announcement = {textAt(announced, "roomId"), textAt(announced, "server")}};
    }
}

void Regular::play() {
    const Value& action = tree::at(table_.node(), nodes::kCurrentAction);
    const std::int64_t made = integerAt(action, "actionId");
    if (made < game_->lastMove) {
        ++lost_;
        game_->lastMove = made;
    }
    if (made == kMovesInGame) return finish(child(action, "earnedcoinslist"));
    if (playerAt(table_.node(), made) == uid_) move(action, made + 1);
}

void Regular::move(const Value& action, std::int64_t number) {
    Value next = action;
    tree::setAt(next, "actionId", number);
    if (number == kMovesInGame) {
        const std::int64_t team = game_->announcement.game.back() % 2;
        for (const std::int64_t seat : {team, team + 2}) {
            tree::setAt(next, tree::Path("earnedcoinslist") / playerAt(table_.node(), seat), 1);
        }
    }
    table_.write(wire::compareAndSet(gamePath() / nodes::kCurrentAction, action, std::move(next)),
                 [this, number] { game_->lastMove = number; });
    if (number % kChatEvery != 0) return;
    const std::string key = "after" + std::to_string(number);
    table_.write(wire::set(gamePath() / "Messages" / key, tree::Object{{"senderid", uid_}, {"text", "Well played"}}),
                 [this, key] { game_->messages.push_back(key); });
}

void Regular::finish(const Value& award) {
    lost_ += std::ranges::count_if(game_->messages, [&](const std::string& key) {
        return child(child(table_.node(), "Messages"), key).is_null();
    });
    const int points = server::earningPoints(0, kShots);
    const bool won = !child(award, uid_).is_null();
    ++(won ? wins_ : losses_);
    coins_ = std::max<std::int64_t>(0, coins_ + (won ? points : -static_cast<int>(points * server::kLoseFactor)));
    finished_ = game_->announcement.game;
    game_.reset();
    table_.hangUp();
}

}  // namespace qorva::load
