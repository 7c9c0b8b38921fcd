#include "server/component/seating.h"

#include <algorithm>

#include "server/component/formulas.h"
#include "server/component/nodes.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Value;

Verdict dropped(std::string reason) {
    return {Verdict::Kind::Dropped, std::move(reason)};
}

Verdict postponed(std::string reason) {
    return {Verdict::Kind::Postponed, std::move(reason)};
}

NewGame gameAmongComputers(Terms terms) {
    NewGame game{.selectedGrade = terms.stakeLevel, .selectedShots = terms.shots};
    for (const rules::Seat seat : rules::kSeats) game.seats[seat] = GameSeat::computer(seat + 1);
    return game;
}

}  // namespace

Verdict Seating::serve(const PlayRequest& request) {
    if (parts_.context.inMaintenance) return dropped("the service is under maintenance");
    return request.kind == PlayRequest::Kind::PrivateStart ? startPrivate(request) : serveSocial(request);
}

bool Seating::hasGame(const Person& person) const {
    const std::string& uid = person.seat.playerId;
    return person.hasAnnouncement || started_.contains(uid) || parts_.games.isOpeningFor(uid);
}

Verdict Seating::serveSocial(const PlayRequest& request) {
    const auto known = people_.find(request.uid);
    if (known == people_.end()) return postponed("it keeps changing");
    const Person& person = known->second;
    if (!person.mayPlay) return dropped("its user is blocked or has no record");
    // No fault: all who wait in a room ask for computers at about the same time.
    if (hasGame(person)) return {};
    if (parts_.games.seatHeldBy(request.uid)) return dropped("its user holds a seat in a running game");
    if (person.leaves.isBanned(parts_.context.now())) return dropped("its user is banned for leaving");
    if (request.terms.stakeLevel > highestStakeLevel(person.seat.playerGrade)) {
        return dropped("its stake is above the user's grade");
    }
    if (!person.isPresent) return postponed("its user has gone");

    RoomId room{.key = request.room};
    const bool fills = request.kind == PlayRequest::Kind::Fill;
    if (!fills || parts_.attendance.missed(request.uid, request.room)) {
        decision_.expect(nodes::kGamesPending / request.uid, nullptr);
        room = seat(person.seat, request.terms);
    }
    const std::vector<std::string> members = parts_.rooms.membersOf(room);
    if (std::ranges::count(members, request.uid) == 0) return dropped("its user has no seat in the room to fill");
    if (fills || members.size() == rules::kSeatCount) closeSocial(room);
    return {};
}

RoomId Seating::seat(const GameSeat& player, Terms terms) {
    draft_.unseatEverywhere(player.playerId);
    const std::optional<RoomId> open = parts_.rooms.openRoom(terms);
    RoomId id = open ? *open : RoomId{.key = parts_.context.newId()};
    Value room = open ? parts_.rooms.record(id)
                      : tree::Object{{"Full_Grade_shots", openLabel(terms)}, {"players", boost::json::array()}};
    room.at("players").as_array().push_back(seatRecord(player, terms.stakeLevel, terms.shots));
    draft_.put(id, std::move(room));
    decision_.set(nodes::kRoomsPending / player.playerId, tree::Object{{"roomId", id.key}});
    return id;
}

void Seating::closeSocial(const RoomId& room) {
    const boost::json::array seated = child(parts_.rooms.record(room), "players").as_array();
    const Terms terms{static_cast<int>(integerAt(seated.front(), "selectedGrade")),
                      static_cast<int>(integerAt(seated.front(), "selectedShots"))};
    NewGame game = gameAmongComputers(terms);
    boost::json::array players;
    for (const rules::Seat seat : rules::kSeats) {
        if (std::cmp_less(seat, seated.size())) game.seats[seat] = readSeatRecord(seated[seat]);
        players.push_back(seatRecord(game.seats[seat], terms.stakeLevel, terms.shots));
    }
    draft_.put(room, tree::Object{{"Full_Grade_shots", kFullLabel}, {"players", std::move(players)}});
    start(game, room.key);
}

// The room says who plays, the request only where they sit: it may be older than the last join or leave.
Verdict Seating::startPrivate(const PlayRequest& request) {
    const RoomId room{.isPrivate = true, .key = request.room};
    std::vector<GameSeat> waiting;
    for (const std::string& uid : parts_.rooms.membersOf(room)) {
        const auto person = people_.find(uid);
        if (person == people_.end()) return postponed("its room keeps changing");
        if (person->second.mayPlay && !hasGame(person->second) && !parts_.games.seatHeldBy(uid)) {
            waiting.push_back(person->second.seat);
        }
    }

    NewGame game = gameAmongComputers(request.terms);
    game.isPrivate = true;
    for (const rules::Seat seat : rules::kSeats) {
        const auto named = std::ranges::find(waiting, request.order[seat], &GameSeat::playerId);
        if (named == waiting.end()) continue;
        game.seats[seat] = *named;
        waiting.erase(named);
    }
    if (std::ranges::all_of(game.seats, &GameSeat::isComputer)) return dropped("it names no member who may play");
    for (const GameSeat& latecomer : waiting) {
        const auto free = std::ranges::find_if(game.seats, &GameSeat::isComputer);
        if (free != game.seats.end()) *free = latecomer;
    }
    draft_.put(room, nullptr);
    start(game, "");
    return {};
}

void Seating::start(const NewGame& game, const std::string& socialRoom) {
    for (const GameSeat& seat : game.seats) {
        if (seat.isComputer) continue;
        if (game.isPrivate) decision_.expect(nodes::kGamesPending / seat.playerId, nullptr);
        draft_.unseatEverywhere(seat.playerId);
        started_.insert(seat.playerId);
    }
    parts_.games.open(game, socialRoom, decision_);
}

}  // namespace qorva::server
