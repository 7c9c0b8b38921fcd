#include "server/component/game_keeper.h"

#include <algorithm>
#include <memory>

#include "moves/leaves.h"
#include "server/component/nodes.h"
#include "server/component/traces.h"
#include "server/log.h"

namespace qorva::server {
namespace {

using State = GameEntry::State;
using tree::child;
using tree::Value;

// For a player whose link was down at the end to come back to the result.
constexpr std::int64_t kKeepSettled = 10 * kMinute;

}  // namespace

template <class Result>
std::function<void(Result)> GameKeeper::then(std::function<void(Result)> next) {
    return [keeper = weak_from_this(), next = std::move(next)](Result result) {
        if (const auto kept = keeper.lock()) next(result);
    };
}

GameKeeper::GameKeeper(Context& context, std::string id, std::function<std::string()> chooseServer)
    : context_(context), id_(std::move(id)), chooseServer_(std::move(chooseServer)) {}

void GameKeeper::entryChanged(const Value& stored) {
    stored_ = stored;
    entry_ = GameEntry::read(stored);
    home_ = context_.instances.find(entry_.server);
    if (!home_) return log(LogLevel::Error, "game " + id_ + " lies on the unknown instance '" + entry_.server + "'");
    if (entry_.state != State::Playing) {
        listening_.clear();
    } else if (listening_.empty()) {
        watch();
    }
    advance();
}

void GameKeeper::advance() {
    if (inStep_ || !home_) return;
    const std::int64_t now = context_.now();
    inStep_ = true;
    if (entry_.state == State::Opening) return storeRecord();
    if (entry_.state == State::Playing && context_.inMaintenance && !entry_.interrupted) return markInterrupted();
    if (entry_.state == State::Playing && (hasNews_ || now >= nextLook_)) return look();
    if (entry_.state == State::Settled && (entry_.stoodStill || now >= entry_.since + kKeepSettled)) return clear();
    inStep_ = false;
}

// A conflict means that the record was stored before a restart.
void GameKeeper::storeRecord() {
    home_->compareAndSet(nodes::kGames / id_, nullptr, entry_.record, then<const Reply&>([this](const Reply& reply) {
                             if (entry_.state != State::Opening) return endStep()({});
                             if (reply || reply.error == tree::wire::Error::Conflict) return announce();
                             moveElsewhere();
                         }));
}

void GameKeeper::announce() {
    Decision decision = replaceEntry(entry_.become(State::Playing, context_.now()).stored());
    for (const std::string& uid : entry_.people) {
        decision.set(nodes::kGamesPending / uid, tree::Object{{"roomId", id_}, {"server", entry_.server}});
        decision.remove(nodes::kRoomsPending / uid);
    }
    if (!entry_.socialRoom.empty()) decision.remove(nodes::kSocialRooms / entry_.socialRoom);
    commit(std::move(decision));
}

// The game's node tells the devices too, so that they warn of no cost for leaving it.
void GameKeeper::markInterrupted() {
    home_->set(nodes::kGames / id_ / moves::Leaves::kInterrupted, true, then<const Reply&>([this](const Reply& reply) {
                   if (!reply) return endStep()(reply);
                   GameEntry interrupted = entry_;
                   interrupted.interrupted = true;
                   commit(replaceEntry(interrupted.stored()));
               }));
}

// The record may have landed all the same, so this entry stays to clear it away, and the game goes on under a new id.
void GameKeeper::moveElsewhere() {
    GameEntry moved = entry_;
    moved.server = chooseServer_();
    if (home_->isOpen() || moved.server == entry_.server) return endStep()({.error = tree::wire::Error::Unavailable});
    log(LogLevel::Warning, "instance '" + entry_.server + "' is out of reach; a game goes to '" + moved.server + "'");
    const std::string id = context_.newId();
    tree::setAt(moved.record, "id", Value(id));
    tree::setAt(moved.record, "server", Value(moved.server));
    Decision decision = replaceEntry(entry_.become(State::Settled, context_.now()).stored());
    decision.set(nodes::kRunningGames / id, moved.stored());
    commit(std::move(decision));
}

// Only the nodes that can end a game, so that moves cost the component nothing: the award, the leaves, and the
// record's id, which goes only with the record. They are also reported after the instance was out of reach, which
// must not count as time without a move; a value reported again unchanged tells when the instance came back.
void GameKeeper::watch() {
    nextLook_ = context_.now() + context_.settings.lookEvery;
    const std::pair<tree::Path, bool> nodes[] = {
        {nodes::kCurrentAction / "earnedcoinslist", false}, {tree::Path("exitedPlayers"), false}, {"id", true}};
    for (const auto& [node, newsWhenGone] : nodes) {
        auto reported = std::make_shared<std::optional<Value>>();
        listening_.push_back(
            home_->listen(nodes::kGames / id_ / node, [this, newsWhenGone, reported](const Value& value) {
                movesAtLastLook_.reset();
                if (*reported == value) reachedAgainAt_ = context_.now();
                *reported = value;
                if (value.is_null() != newsWhenGone) return;
                hasNews_ = true;
                advance();
            }));
    }
}

void GameKeeper::look() {
    hasNews_ = false;
    home_->get(nodes::kGames / id_, then<const Reply&>([this](const Reply& reply) {
                   if (!reply || entry_.state != State::Playing) return endStep()(reply);
                   judge(reply.value);
               }));
}

void GameKeeper::judge(const Value& game) {
    // A game whose node is gone can be neither played nor left, and holds nobody's seat: nobody is charged for it.
    if (game.is_null()) return settle({});
    std::vector<std::string> uncounted;
    for (const std::string& uid : entry_.people) {
        if (hasLeft(game, uid) && isNewLeave(uid, integerAt(child(game, "exitedPlayers"), uid))) {
            uncounted.push_back(uid);
        }
    }
    if (!uncounted.empty()) return countLeaves(uncounted, child(game, "exitedPlayers"));
    // The devices show, and the settlement charges, the count as the server took it.
    for (const auto& [uid, count] : entry_.leavesCounted) {
        if (count == 0 || integerAt(child(game, "exitedPlayers"), uid) == count) continue;
        return home_->set(nodes::kGames / id_ / "exitedPlayers" / uid, count, endStep());
    }

    std::optional<Credits> credits = finalCredits(game);
    if (!credits && !tree::at(game, nodes::kCurrentAction / "earnedcoinslist").is_null()) {
        log(LogLevel::Warning, "game " + id_ + " shows an award that is not one team's; it is not credited");
    }
    const bool leavingIsFree = entry_.interrupted || context_.inMaintenance;
    // Nothing moves for so long only while no device is at the table, since each plays the seats whose time is up:
    // those who had not left were all away, and have left it now.
    if (!credits && (entry_.stoodStill || isAbandoned(game))) {
        std::vector<std::string> away;
        for (const std::string& uid : entry_.people) {
            if (!hasLeft(game, uid) && !entry_.leavesCounted.contains(uid)) away.push_back(uid);
        }
        if (!away.empty() && !leavingIsFree && !stoodStillWhileServerWasDown(game)) {
            return countLeaves(away, Value(), true);
        }
        credits = leaverCharges(game);
    }
    if (!credits) return endStep()({});

    std::erase_if(*credits, [&](const auto& credit) {
        return std::ranges::count(entry_.people, credit.first) == 0 || (leavingIsFree && hasLeft(game, credit.first));
    });
    settle(*credits);
}

// Each leave counts, a later one from the same game too, which the device writes over its entry: the entry then
// shows a number other than the one that the last count answered and the charge that was written in its place.
bool GameKeeper::isNewLeave(const std::string& uid, std::int64_t shown) const {
    const auto counted = entry_.leavesCounted.find(uid);
    if (counted == entry_.leavesCounted.end()) return true;
    // A leave that counted nothing was the server's doing, and so is any later one from that game.
    if (counted->second == 0) return false;
    const auto answered = entry_.leavesAnswered.find(uid);
    // An entry from before the devices' numbers were kept took one leave from a game.
    if (answered == entry_.leavesAnswered.end()) return false;
    return shown != counted->second && shown != answered->second;
}

// The game's last move came before the server, or the game's instance, was last back: its people could not move, and
// whoever did not come back after is not charged for that.
bool GameKeeper::stoodStillWhileServerWasDown(const Value& game) const {
    const std::int64_t lastMove = std::max(integerAt(tree::at(game, nodes::kCurrentAction), "timestamp"), entry_.since);
    return lastMove < std::max(context_.startedAt, reachedAgainAt_);
}

// As soon as a leave is seen, by the count in the user's record at that moment: the leave costs what the device read
// there before it warned, and the next one, from whatever game, counts on from it. A leave that the player did not
// choose, because maintenance came upon the game, neither costs nor counts. The same leave written again with another
// number counts nothing: a later leave from the game counts only with the number that the record gives the next
// leave, which is what an app that came back to the game warns of. And the game charges the highest count that its
// leaves reached, so no leave lowers it. `standingStill` counts those who were away from a game that stood still.
void GameKeeper::countLeaves(const std::vector<std::string>& uids, const Value& shown, bool standingStill) {
    std::vector<tree::Path> users;
    for (const std::string& uid : uids) users.push_back(nodes::kUsers / uid);
    readAll(context_.database, users, then<const Reading*>([this, uids, shown, standingStill](const Reading* reading) {
                if (!reading) return endStep()({.error = tree::wire::Error::Unavailable});
                GameEntry counted = entry_;
                counted.stoodStill = counted.stoodStill || standingStill;
                Decision decision = replaceEntry(counted.stored());
                for (const std::string& uid : uids) {
                    const tree::Path path = nodes::kUsers / uid;
                    const Value& user = reading->at(path);
                    const int written =
                        static_cast<int>(std::clamp<std::int64_t>(integerAt(shown, uid), 0, moves::Leaves::kToBan));
                    const auto charged = entry_.leavesCounted.find(uid);
                    const bool again = charged != entry_.leavesCounted.end();
                    // Answered either way, so that whatever is not counted now is not judged again.
                    counted.leavesAnswered[uid] = written;
                    if (!again) counted.leavesCounted[uid] = 0;
                    if (!user.is_object() || entry_.interrupted || context_.inMaintenance) continue;
                    const Value& before = child(user, moves::Leaves::kInUser);
                    const moves::Leaves after =
                        moves::Leaves::read(before).counted(context_.now(), moves::utcOffsetOf(user));
                    if (again && written != after.count) {
                        log(LogLevel::Warning, "game " + id_ + ": " + uid + " wrote the leave again with " +
                                                   std::to_string(written) + ", where a later leave would be " +
                                                   std::to_string(after.count) + "; it is no new leave");
                        continue;
                    }
                    decision.expect(path / moves::Leaves::kInUser, before);
                    decision.expect(path / moves::Leaves::kOffset, child(user, moves::Leaves::kOffset));
                    decision.set(path / moves::Leaves::kInUser, after.stored());
                    counted.leavesCounted[uid] = again ? std::max(charged->second, after.count) : after.count;
                    if (standingStill) {
                        log(LogLevel::Info, "game " + id_ + " stood still while " + uid + " was away: leave " +
                                                std::to_string(after.count));
                    } else if (!again && written != after.count) {
                        log(LogLevel::Warning, "game " + id_ + ": " + uid + " was warned of leave " +
                                                   std::to_string(written) + " and is charged leave " +
                                                   std::to_string(after.count));
                    }
                }
                decision.set(nodes::kRunningGames / id_, counted.stored());
                // Then the game is judged again, and perhaps settled.
                hasNews_ = true;
                commit(std::move(decision));
            }));
}

bool GameKeeper::isAbandoned(const Value& game) {
    if (std::ranges::all_of(entry_.people, [&](const std::string& uid) { return hasLeft(game, uid); })) return true;
    if (context_.now() < nextLook_) return false;
    const std::int64_t moves = integerAt(tree::at(game, nodes::kCurrentAction), "actionId");
    if (movesAtLastLook_ == moves) return true;
    movesAtLastLook_ = moves;
    nextLook_ = context_.now() + context_.settings.lookEvery;
    return false;
}

// Only the figures are written, and only they are expected: what the owner writes meanwhile neither is lost nor holds
// the credit up.
void GameKeeper::settle(const Credits& credits) {
    Decision decision = replaceEntry(entry_.become(State::Settled, context_.now()).stored());
    if (credits.empty()) return commit(std::move(decision));

    std::vector<tree::Path> users;
    for (const auto& credit : credits) users.push_back(nodes::kUsers / credit.first);
    readAll(context_.database, users, then<const Reading*>([this, credits, decision](const Reading* reading) mutable {
                if (!reading) return endStep()({.error = tree::wire::Error::Unavailable});
                for (const auto& [uid, credit] : credits) {
                    const tree::Path path = nodes::kUsers / uid;
                    const Value& user = reading->at(path);
                    if (!user.is_object()) continue;
                    for (const auto& figure : creditedFigures(user, credit, PeriodStarts::at(context_.now()))) {
                        const std::string_view key = figure.key();
                        decision.expect(path / key, tree::child(user, key));
                        decision.set(path / key, figure.value());
                    }
                }
                commit(std::move(decision));
            }));
}

void GameKeeper::clear() {
    home_->set(nodes::kGames / id_, nullptr, then<const Reply&>([this](const Reply& reply) {
                   if (!reply) return endStep()(reply);
                   Decision decision = replaceEntry(nullptr);
                   decision.remove(nodes::kScoring / id_);
                   removeTraces(context_.database, id_, entry_.people, std::move(decision), endStep());
               }));
}

Decision GameKeeper::replaceEntry(const Value& next) const {
    Decision decision;
    decision.expect(nodes::kRunningGames / id_ / "state", tree::child(stored_, "state"));
    decision.set(nodes::kRunningGames / id_, next);
    return decision;
}

void GameKeeper::commit(Decision decision) {
    decision.commit(context_.database, endStep());
}

// After a failure the next tick tries again.
PrivilegedClient::Done GameKeeper::endStep() {
    return then<const Reply&>([this](const Reply& reply) {
        inStep_ = false;
        if (reply) return advance();
        hasNews_ = true;
    });
}

}  // namespace qorva::server
