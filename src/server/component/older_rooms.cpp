#include "server/component/older_rooms.h"

#include <algorithm>

#include "server/component/nodes.h"
#include "server/component/traces.h"
#include "server/log.h"

namespace qorva::server {
namespace {

using tree::Value;

constexpr std::int64_t kKeepUnchanged = 24 * 60 * kMinute;

}  // namespace

OlderRooms::OlderRooms(Context& context, const RunningGames& games) : context_(context), games_(games) {
    listening_.push_back(context_.database.listenToChanges(nodes::kGames, PrivilegedClient::From::TheValueNow,
                                                           [this](const Value& changes) { gamesChanged(changes); }));
    listening_.push_back(
        context_.database.listenToChildren(nodes::kOlderRooms, [this](const std::string& id, const Value& record) {
            rooms_[id] = {record, context_.now() + kKeepUnchanged};
            if (record.is_null()) rooms_.erase(id);
        }));
}

void OlderRooms::tick() {
    for (const std::string& id : std::exchange(toAdoptAgain_, {})) adopt(id);
    for (auto& [id, room] : rooms_) {
        if (context_.now() < room.expires) continue;
        room.expires = context_.now() + kMinute;
        removeRoom(id, room.record);
    }
}

void OlderRooms::gamesChanged(const Value& changes) {
    std::set<std::string> ids;
    for (const tree::Child& change : tree::children(changes)) {
        if (const tree::Path path(change.key); path.empty()) {
            for (const tree::Child& game : tree::children(*change.value)) ids.insert(game.key);
        } else if (!change.value->is_null()) {
            ids.insert(path[0]);
        }
    }
    for (const std::string& id : ids) adopt(id);
}

void OlderRooms::adopt(const std::string& id) {
    if (const GameEntry* entry = games_.find(id); entry && entry->server == tree::wire::kDefaultInstance) return;
    context_.database.get(nodes::kGames / id, [this, id](const Reply& reply) {
        if (reply) return adopt(id, reply.value);
        toAdoptAgain_.insert(id);
    });
}

void OlderRooms::adopt(const std::string& id, const Value& game) {
    const GameEntry* known = games_.find(id);
    if (game.is_null() || (known && known->server == tree::wire::kDefaultInstance)) return;
    const GameEntry entry{.state = GameEntry::State::Playing,
                          .since = context_.now(),
                          .server = std::string(tree::wire::kDefaultInstance),
                          .people = peopleOf(game)};
    Decision decision;
    if (known || entry.people.empty()) {
        log(LogLevel::Warning, "game " + id + " is dropped: it has no players, or the id of another game");
        decision.remove(nodes::kGames / id);
    } else {
        // Nobody's grade was checked for this game, so it is played at the lowest stake.
        const int shots = static_cast<int>(std::clamp<std::int64_t>(integerAt(game, "selectedShots"), 1, 6));
        tree::Object points{{"loseFactor", kLoseFactor}};
        for (const tree::Child& seat : tree::children(tree::child(game, "players"))) {
            const std::string playerId = textAt(*seat.value, "playerId");
            if (tree::isValidKey(playerId)) points[playerId] = earningPoints(0, shots);
        }
        decision.expect(nodes::kRunningGames / id, nullptr);
        decision.set(nodes::kRunningGames / id, entry.stored());
        decision.set(nodes::kGames / id / nodes::kCurrentAction / "earningPoints", std::move(points));
    }
    decision.commit(context_.database, [this, id](const Reply& reply) {
        if (reply.error == tree::wire::Error::Unavailable) toAdoptAgain_.insert(id);
    });
}

void OlderRooms::removeRoom(const std::string& id, const Value& record) {
    std::vector<std::string> members;
    for (const tree::Child& member : tree::children(tree::child(record, "players"))) {
        if (auto uid = tree::asText(*member.value); uid && tree::isValidKey(*uid)) members.push_back(std::move(*uid));
    }
    Decision decision;
    decision.expect(nodes::kOlderRooms / id / "players", tree::child(record, "players"));
    removeTraces(context_.database, id, members, std::move(decision), [](const Reply&) {});
}

}  // namespace qorva::server
