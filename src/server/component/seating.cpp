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

// As long as the app waits before it asks, less what its requests may differ by on their ways: its wait begins before
// it asks to be seated.
constexpr std::int64_t kWaitBeforeComputers = 25 * kSecond;

// A social room's terms are those its members were seated on.
Terms termsOf(const Value& room) {
    const Value& first = child(child(room, "players"), "0");
    return {static_cast<int>(integerAt(first, "selectedGrade")), static_cast<int>(integerAt(first, "selectedShots"))};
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
    if (request.kind == PlayRequest::Kind::Fill) return serveFill(request, person);

    const std::optional<RoomId> open = parts_.rooms.openRoom(request.terms);
    if (open && !knowsAll(*open)) return postponed("its room keeps changing");
    decision_.expect(nodes::kGamesPending / request.uid, nullptr);
    const RoomId room = seat(person.seat, request.terms, request.askedAt);
    if (parts_.rooms.membersOf(room).size() < rules::kSeatCount) return {};
    turnAwayUnfit(room);
    if (parts_.rooms.membersOf(room).size() == rules::kSeatCount) closeSocial(room);
    return {};
}

// Computers come only into the room that the requester sits in, on its terms, once they have sat there for the time
// that their app waits. One who lost the seat for being out of reach a moment ago takes it again, or, when the room
// has gone, a room of their own.
Verdict Seating::serveFill(const PlayRequest& request, const Person& person) {
    const RoomId own{.key = request.room};
    const bool sitsThere = std::ranges::count(parts_.rooms.membersOf(own), request.uid) > 0;
    if (!sitsThere && !parts_.attendance.missed(request.uid, request.room)) {
        // The app may still believe that it waits there: its room has gone while the server was away, say.
        if (person.seatedIn == request.room && parts_.rooms.roomsOf(request.uid).empty()) {
            decision_.expect(nodes::kRoomsPending / request.uid / "roomId", Value(request.room.c_str()));
            decision_.remove(nodes::kRoomsPending / request.uid);
        }
        return dropped("computers are asked only for a room that one sits in");
    }
    const std::optional<std::int64_t> since = person.seatedIn == request.room && person.seatedSince
                                                  ? person.seatedSince
                                                  : parts_.attendance.satSince(request.uid, request.room);
    if (!since || parts_.context.now() < *since + kWaitBeforeComputers) {
        return {Verdict::Kind::Held, "its user has not yet waited in the room for long enough"};
    }
    if (!knowsAll(own)) return postponed("its room keeps changing");

    RoomId room = own;
    if (!sitsThere) {
        decision_.expect(nodes::kGamesPending / request.uid, nullptr);
        const bool isOpen = !parts_.rooms.membersOf(own).empty();
        room = isOpen ? seat(person.seat, termsOf(parts_.rooms.record(own)), *since, own)
                      : seat(person.seat, request.terms, *since, RoomId{.key = parts_.context.newId()});
    }
    turnAwayUnfit(room);
    closeSocial(room);
    return {};
}

bool Seating::knowsAll(const RoomId& room) const {
    return std::ranges::all_of(parts_.rooms.membersOf(room),
                               [&](const std::string& uid) { return people_.contains(uid); });
}

bool Seating::maySitNow(const Person& person, bool bansCount) const {
    const std::string& uid = person.seat.playerId;
    return person.mayPlay && !hasGame(person) && !parts_.games.seatHeldBy(uid) &&
           !(bansCount && person.leaves.isBanned(parts_.context.now()));
}

void Seating::turnAwayUnfit(const RoomId& room) {
    for (const std::string& uid : parts_.rooms.membersOf(room)) {
        if (maySitNow(people_.at(uid), true)) continue;
        draft_.unseatEverywhere(uid);
        decision_.remove(nodes::kRoomsPending / uid);
    }
}

// A new room when `room` is empty and none of these terms is open.
RoomId Seating::seat(const GameSeat& player, Terms terms, std::int64_t askedAt, std::optional<RoomId> room) {
    draft_.unseatEverywhere(player.playerId);
    if (!room) room = parts_.rooms.openRoom(terms);
    const RoomId id = room ? *room : RoomId{.key = parts_.context.newId()};
    Value record = parts_.rooms.record(id);
    if (record.is_null()) {
        record = tree::Object{{"Full_Grade_shots", openLabel(terms)}, {"players", boost::json::array()}};
    }
    record.at("players").as_array().push_back(seatRecord(player, terms.stakeLevel, terms.shots));
    draft_.put(id, std::move(record));
    // Their request for computers counts from here, also after a restart. The app's wait for it begins before it asks
    // to be seated, so this is no later than the app's count.
    decision_.set(nodes::kRoomsPending / player.playerId, tree::Object{{"roomId", id.key}, {"since", askedAt}});
    return id;
}

void Seating::closeSocial(const RoomId& room) {
    const boost::json::array seated = child(parts_.rooms.record(room), "players").as_array();
    const Terms terms = termsOf(parts_.rooms.record(room));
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
        // A private game counts no bans.
        if (maySitNow(person->second, false)) waiting.push_back(person->second.seat);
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
