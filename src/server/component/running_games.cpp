/*
 * Keeps one GameKeeper for each stored entry, and the sets that tell who is being seated or holds
 * a seat. This state follows the database: open() only adds to the caller's decision, and a new
 * game becomes known here when the listener delivers its entry to entryChanged().
 */
#include "server/component/running_games.h"

#include <ranges>

#include "server/component/nodes.h"

namespace qorva::server {

RunningGames::RunningGames(Context& context)
    : context_(context),
      listening_(context.database.listenToChildren(
          nodes::kRunningGames,
          [this](const std::string& id, const tree::Value& stored) { entryChanged(id, stored); })) {}

void RunningGames::open(NewGame game, const std::string& socialRoom, Decision& decision) {
    // These fields must be filled in before createGameRecord() builds the record from them.
    game.id = context_.newId();
    game.server = chooseServer();
    game.loseFactor = kLoseFactor;
    for (GameSeat& seat : game.seats) seat.earningPoints = earningPoints(game.selectedGrade, game.selectedShots);

    const rules::Dice dice([this](int count) { return static_cast<int>(context_.environment.random() % count); });
    GameEntry entry{.since = context_.now(),
                    .server = game.server,
                    .record = createGameRecord(game, dice),
                    .socialRoom = socialRoom};
    entry.people = peopleOf(entry.record);
    decision.set(nodes::kRunningGames / game.id, entry.stored());
}

// The pointer leads into the keeper, so it must not be kept beyond the removal of the game.
const GameEntry* RunningGames::find(const std::string& id) const {
    const auto found = keepers_.find(id);
    return found == keepers_.end() ? nullptr : &found->second->entry();
}

void RunningGames::tick() {
    for (const auto& keeper : keepers_ | std::views::values) keeper->advance();
}

namespace {

std::vector<std::string> holdingSeats(const GameEntry& entry) {
    std::vector<std::string> uids;
    for (const std::string& uid : entry.people) {
        if (entry.holdsSeatOf(uid)) uids.push_back(uid);
    }
    return uids;
}

}  // namespace

void RunningGames::entryChanged(const std::string& id, const tree::Value& stored) {
    // The old entry's users are taken out first, while the keeper still holds that entry;
    // afterwards it could not be told whom it had added. In a step from Opening to Playing, a user
    // leaves opening_ but is put back into seated_ if they still hold the seat.
    if (const GameEntry* old = find(id)) {
        if (old->state == GameEntry::State::Opening) {
            // Erasing by iterator takes out one copy. Erasing by value would also drop the copy
            // that another game holds for the same user.
            for (const std::string& uid : old->people) opening_.erase(opening_.find(uid));
        }
        for (const std::string& uid : holdingSeats(*old)) seated_.erase(seated_.find(uid));
    }
    if (stored.is_null()) {
        keepers_.erase(id);
        return;
    }
    std::shared_ptr<GameKeeper>& keeper = keepers_[id];
    if (!keeper) keeper = std::make_shared<GameKeeper>(context_, id, [this] { return chooseServer(); });
    keeper->entryChanged(stored);
    const GameEntry& entry = keeper->entry();
    if (entry.state == GameEntry::State::Opening) opening_.insert(entry.people.begin(), entry.people.end());
    for (const std::string& uid : holdingSeats(entry)) seated_.insert(uid);
}

// The game instances in turn. When none can be reached, the default instance is better than no game.
std::string RunningGames::chooseServer() {
    std::vector<std::string> names = context_.instances.gameInstances();
    std::erase_if(names, [this](const std::string& name) { return !context_.instances.find(name)->isOpen(); });
    // With three open instances and turn_ at 4, the second name is chosen and turn_ becomes 5.
    return names.empty() ? std::string(tree::wire::kDefaultInstance) : names[turn_++ % names.size()];
}

}  // namespace qorva::server
