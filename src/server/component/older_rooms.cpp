#include "server/component/older_rooms.h"

#include <algorithm>

#include "rules/variant.h"
#include "server/component/formulas.h"
#include "server/component/nodes.h"
#include "server/component/people.h"
#include "server/component/settlement.h"
#include "server/component/traces.h"
#include "server/log.h"

namespace qorva::server {
namespace {

using tree::Value;

constexpr std::int64_t kKeepUnchanged = 24 * 60 * kMinute;

// The members in the order of the room, as the creating device seated them; none when that is not four of them.
std::vector<std::string> membersOf(const Value& game) {
    std::vector<std::string> members;
    for (const tree::Child& seat : tree::children(tree::child(game, "players"))) {
        const std::string uid = textAt(*seat.value, "playerId");
        if (!tree::isValidKey(uid) || std::ranges::count(members, uid) > 0) return {};
        members.push_back(uid);
    }
    return members.size() == rules::kSeatCount ? members : std::vector<std::string>();
}

}  // namespace

OlderRooms::OlderRooms(Context& context, const RunningGames& games, WaitingRooms& waitingRooms)
    : context_(context), games_(games), waitingRooms_(waitingRooms) {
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
    const std::vector<std::string> members = membersOf(game);
    if (known || members.empty()) return drop(id, "it has no four players, or the id of another game");
    lookUpPeople(context_.database, {members.begin(), members.end()}, [this, id, game, members](const People* people) {
        if (!people) {
            toAdoptAgain_.insert(id);
            return;
        }
        deal(id, game, members, *people);
    });
}

// The device said only who plays, and in which order. The rest is the server's, as for a matchmade game: the seats
// from the user records, the first deal and the seat that bids first, in the same decision that adopts the game.
void OlderRooms::deal(const std::string& id, const Value& game, const std::vector<std::string>& members,
                      const People& people) {
    // The referee wrote the type from what the room was opened as; a creating device that wrote none has made no game.
    // As the table reads a game, one without a number of hands is one hand long.
    const std::string type = textAt(game, "type");
    if (type != "Private" && type != "Social") return drop(id, "it has no type");
    const bool isPrivate = type == "Private";
    const Value& length = tree::child(game, "selectedShots");
    const std::int64_t shots = length.is_null() ? 1 : length.is_int64() ? length.get_int64() : 0;
    if (!rules::isOfferedLength(shots)) return drop(id, "its number of hands is not one that is offered");
    NewGame dealt{.id = id,
                  .server = std::string(tree::wire::kDefaultInstance),
                  .isPrivate = isPrivate,
                  .selectedShots = static_cast<int>(shots),
                  .loseFactor = kLoseFactor};
    for (const rules::Seat seat : rules::kSeats) {
        const Person& person = people.at(members[seat]);
        // As matchmaking would: a member who is blocked, holds a seat in a game that is not settled, or in a social
        // game is banned for leaving leaves the seat to the computer. The stake is the lowest, which every grade may
        // play.
        const auto inDeal = dealing_.find(members[seat]);
        const bool seatedElsewhere = games_.seatHeldBy(members[seat]) || games_.isOpeningFor(members[seat]) ||
                                     (inDeal != dealing_.end() && inDeal->second != id);
        const bool banned = !isPrivate && person.leaves.isBanned(context_.now());
        dealt.seats[seat] = person.mayPlay && !seatedElsewhere && !banned ? person.seat : GameSeat::computer(seat + 1);
        dealt.seats[seat].earningPoints = earningPoints(0, dealt.selectedShots);
    }
    if (std::ranges::all_of(dealt.seats, &GameSeat::isComputer)) return drop(id, "none of its players may play");

    boost::json::array players;
    tree::Object names;
    tree::Object images;
    for (const GameSeat& seat : dealt.seats) {
        players.push_back(seatRecord(seat, 0, dealt.selectedShots));
        names[seat.playerId] = seat.playerName;
        images[seat.playerId] = seat.playerPhoto;
    }
    const rules::Dice dice([this](int count) { return static_cast<int>(context_.environment.random() % count); });
    tree::Object first = firstAction(dealt, dice);
    const GameEntry entry{.state = GameEntry::State::Playing,
                          .since = context_.now(),
                          .server = dealt.server,
                          .people = peopleOf(tree::Object{{"players", players}})};

    const tree::Path record = nodes::kGames / id;
    Decision decision;
    // Those seated here wait in no social or private room any longer.
    RoomDraft draft(waitingRooms_, decision);
    for (const std::string& uid : entry.people) draft.unseatEverywhere(uid);
    decision.expect(nodes::kRunningGames / id, nullptr);
    decision.expect(record / "players", tree::child(game, "players"));
    decision.set(nodes::kRunningGames / id, entry.stored());
    decision.set(record / "players", std::move(players));
    decision.set(record / "playersnames", std::move(names));
    decision.set(record / "playersimages", std::move(images));
    decision.set(record / "petcoins", first.at("petcoins"));
    decision.set(record / "earnedcoins", first.at("earnedcoins"));
    decision.set(record / nodes::kCurrentAction, std::move(first));
    for (const std::string& uid : entry.people) dealing_.emplace(uid, id);
    decision.commit(context_.database, [this, id](const Reply& reply) {
        std::erase_if(dealing_, [&](const auto& held) { return held.second == id; });
        if (reply.error == tree::wire::Error::Unavailable || reply.error == tree::wire::Error::Conflict) {
            toAdoptAgain_.insert(id);
        }
    });
}

void OlderRooms::drop(const std::string& id, const std::string& reason) {
    log(LogLevel::Warning, "game " + id + " is dropped: " + reason);
    Decision decision;
    decision.remove(nodes::kGames / id);
    decision.commit(context_.database);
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
