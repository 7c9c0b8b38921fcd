/*
 * Plays the apps and the operator against a Component on a Rig. Players write through the callers
 * in apps_, so a user has to arrive before app() can find them, while read() and set() go through
 * an admin. What a player asks is only posted, and the server takes it up at a flush; pass() moves
 * the clock, ticks and flushes in turn. gameOf() notes in servers_ which instance holds a game,
 * and record() and post() look there, so a game on another instance has to be looked up with
 * gameOf() first.
 */
#include "server/component/venue.h"

#include <algorithm>
#include <ranges>

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using tree::child;
using tree::Object;
using tree::Path;
using tree::Value;

const Ids kInstances = standardInstances();

// Name and photo differ on purpose from what arrive() stores ("name of a", "7"), so it shows
// whether a seat was filled from the app's words or from the user's record.
Object seatOf(const std::string& id, bool isComputer = false) {
    return {{"playerId", id}, {"playerName", "as the app says"}, {"playerPhoto", "1"}, {"isComputer", isComputer}};
}

}  // namespace

void Venue::start() {
    instances_.emplace(*rig.core);
    component_.emplace(*instances_, rig.core->environment());
    flush();
}

// The component is built on the instances and these on the rig's core, so they are taken down in
// reverse before the rig restarts. connect() then replaces the callers in apps_; the keys exist
// already, so the map can be walked meanwhile.
void Venue::restart() {
    component_.reset();
    instances_.reset();
    rig.restart();
    start();
    for (const std::string& uid : apps_ | std::views::keys) connect(uid);
}

void Venue::pass(std::int64_t milliseconds) {
    for (std::int64_t passed = 0; passed < milliseconds;) {
        // pass(11 * kMinute) takes 60 strides of a second and then 20 of half a minute, with a
        // tick and a flush after each.
        const std::int64_t stride = passed < kMinute ? kSecond : std::min(kMinute / 2, milliseconds - passed);
        passed += stride;
        rig.pass(stride);
        tick();
        flush();
    }
}

Value Venue::read(const Path& path, const std::string& instance) {
    return rig.admin(instance).read(path);
}

void Venue::set(const Path& path, Value value, const std::string& instance) {
    EXPECT_EQ(rig.admin(instance).outcome(wire::set(path, std::move(value))), "ok");
}

std::int64_t Venue::figure(const std::string& uid, const std::string& key) {
    return integerAt(read(nodes::kUsers / uid), key);
}

void Venue::connect(const std::string& uid) {
    apps_[uid] = &rig.connect(uid);
    app(uid).ask(wire::listen(nodes::kGamesPending / uid));
}

void Venue::arrive(const Ids& uids) {
    for (const std::string& uid : uids) {
        connect(uid);
        const Object user{{"id", uid}, {"username", "name of " + uid}, {"photo", "7"}, {"coins", 100}, {"grade", 0}};
        // An existing user is left alone, so arriving again does not reset coins or grade.
        if (read(nodes::kUsers / uid).is_null()) app(uid).ask(wire::set(nodes::kUsers / uid, user));
    }
}

void Venue::vanish(const std::string& uid) {
    rig.core->disconnect(app(uid).session);
    apps_.erase(uid);
}

void Venue::ask(const std::string& uid, Object fields) {
    // insert() keeps the keys that are already there, so the caller's fields win over these
    // defaults. askToStart() relies on it to send a made-up playerId.
    fields.insert({{"playerId", uid}, {"selectedGrade", 0}, {"selectedShots", 1}});
    // Counting from 10'001 keeps the keys equally long, so their order as text is the order of
    // sending.
    app(uid).post(wire::set(nodes::kWaitingPlayers / ("k" + std::to_string(10'000 + ++requests_)), std::move(fields)));
}

void Venue::askToStart(const std::string& uid, const std::string& code, const Ids& order) {
    boost::json::array seats;
    for (const std::string& id : order) {
        // The order {"a", "", "c"} gives "Computer 2" in the middle: the number is the place,
        // counted from 1.
        seats.push_back(seatOf(id.empty() ? "Computer " + std::to_string(seats.size() + 1) : id, id.empty()));
    }
    ask(uid,
        {{"playerId", "made up"}, {"selectedGrade", 9999}, {"selectedShots", 5}, {"roomId", code}, {"players", seats}});
}

void Venue::enterPrivate(const std::string& uid, const std::string& code) {
    const Value room = read(nodes::kPrivateRooms / code);
    int seat = 1;
    while (!child(room, "player" + std::to_string(seat)).is_null()) ++seat;
    const Path path = nodes::kPrivateRooms / code / ("player" + std::to_string(seat));
    EXPECT_EQ(app(uid).outcome(wire::set(path, seatOf(uid))), "ok");
}

std::string Venue::socialGame(const Ids& uids) {
    arrive(uids);
    // An announcement of an earlier game is cleared, as gameOf() at the end would otherwise return
    // that game.
    for (const std::string& uid : uids) app(uid).ask(wire::set(nodes::kGamesPending / uid, nullptr));
    for (const std::string& uid : uids) ask(uid);
    flush();
    // As the app does, computers are asked for once the room has been waited in for 30 s.
    if (uids.size() < rules::kSeatCount) pass(30 * kSecond);
    if (uids.size() < rules::kSeatCount) askToFill(uids.front());
    flush();
    return gameOf(uids.front());
}

std::string Venue::roomOf(const std::string& uid) {
    return textAt(read(nodes::kRoomsPending / uid), "roomId");
}

std::string Venue::gameOf(const std::string& uid) {
    const Value announcement = read(nodes::kGamesPending / uid);
    servers_[textAt(announcement, "roomId")] = textAt(announcement, "server");
    return textAt(announcement, "roomId");
}

std::string Venue::serverOf(const std::string& game) {
    const std::string& server = servers_[game];
    // A game that gameOf() never saw, such as one a test wrote itself, counts as being on
    // "default".
    return server.empty() ? "default" : server;
}

Ids Venue::seatsOf(const std::string& game) {
    Ids ids;
    const Value stored = record(game);
    for (const tree::Child& seat : tree::children(child(stored, "players")))
        ids.push_back(textAt(*seat.value, "playerId"));
    return ids;
}

std::vector<Ids> Venue::tables() {
    std::vector<Ids> tables;
    for (const std::string& instance : kInstances) {
        const Value games = read(nodes::kGames, instance);
        for (const tree::Child& game : tree::children(games)) tables.push_back(peopleOf(*game.value));
    }
    // Sorted, so that neither the instance nor the id of a game affects a comparison.
    std::ranges::sort(tables);
    return tables;
}

// The moves themselves are the referee's to judge, and have their own tests: here the operator stands in for a
// table that plays.
void Venue::post(const std::string& uid, const std::string& game, const Path& node, Value value) {
    Caller& writer =
        node.startsWith(nodes::kCurrentAction) ? rig.admin(serverOf(game)) : rig.connect(uid, serverOf(game));
    writer.post(wire::set(nodes::kGames / game / node, std::move(value)));
}

void Venue::finish(const std::string& uid, const std::string& game, const Ids& winners) {
    Object award;
    for (const std::string& winner : winners) award[winner] = 5000;
    post(uid, game, nodes::kCurrentAction / "earnedcoinslist", std::move(award));
}

std::string Venue::leftovers() {
    std::string text;
    for (const std::string& instance : kInstances) {
        Value stored = read("QorvaGame", instance);
        // Removed from the copy just read, not from the store.
        for (const char* kept : {"Users", "UserNames"}) tree::setAt(stored, kept, nullptr);
        if (!stored.is_null()) text += tree::serialise(stored);
    }
    return text;
}

}  // namespace qorva::server
