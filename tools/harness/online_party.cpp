/*
 * Builds a ready game on the world's server with signed-in guests in it, bypassing the lobby's
 * views, and gives tests a handle to its record. create signs in the phones, fills the seats and
 * stores the record; openTable then hands that record to one phone. The later reads and writes use
 * the id and server kept in OnlineParty, and its ids tie accounts to seats.
 */
#include "harness/online_party.h"

#include <stdexcept>

#include "platform/cloud/cloud.h"
#include "records/consts.h"
#include "records/game_hand_off.h"
#include "records/q_serializer.h"
#include "server/component/game_record.h"
#include "server/data/layout.h"

namespace qorva::sim {
namespace {

constexpr std::array kNames{"سلمى", "عمر", "Layla", "أبو يوسف"};
constexpr std::array kPhotos{"8", "7", "2", "9"};

User signIn(World& world, Phone& phone, rules::Seat seat) {
    cloud::Auth& auth = phone.device().cloud().auth();
    Scope scope(world.clock());
    auth.signInAsGuest(scope, [](const auto&) {});
    // The callback ignores its result, so the account's appearance is what tells that the sign-in
    // is through.
    if (!world.runUntil([&] { return auth.currentAccount().has_value(); })) throw std::runtime_error("no sign-in");

    User user;
    user.id = auth.currentAccount()->id;
    // Name and photo go by seat, not by the phone's place in the list: seat 2 is "Layla" with
    // photo "2".
    user.username = kNames.at(seat);
    user.photo = kPhotos[seat];
    qSerializer::Save(phone.preferences(), qSerializer::kMyUser, user);
    return user;
}

}  // namespace

OnlineParty OnlineParty::create(World& world, const std::vector<Phone*>& phones, const Terms& terms) {
    server::NewGame game{.id = "game1",
                         .server = "games1",
                         .isPrivate = terms.isPrivate,
                         .selectedShots = terms.rules.TOTALSHOTS,
                         .sponsor = terms.sponsor};
    // Computers take all seats first, numbered from 1, and the phones then replace them. Two
    // phones with seats {0, 2} leave computer(2) and computer(4) in seats 1 and 3.
    for (const rules::Seat seat : rules::kSeats) game.seats[seat] = server::GameSeat::computer(seat + 1);
    boost::json::object seated;
    for (std::size_t index = 0; index < phones.size(); ++index) {
        // More phones than seats in the terms makes at() throw std::out_of_range.
        const rules::Seat seat = terms.seats.at(index);
        const User user = signIn(world, *phones[index], seat);
        game.seats[seat] = {user.id, user.username, user.photo};
        game.seats[seat].earningPoints = 20;
        seated[user.id.str()] = true;
    }

    OnlineParty party{&world, game.id, game.server, terms.rules.gameName};
    // Copied only after the phones are seated, so that ids holds the guests' accounts as well as
    // the computers; node and seatOf rely on it.
    for (const rules::Seat seat : rules::kSeats) party.ids[seat] = game.seats[seat].playerId;
    party.set("", server::createGameRecord(game, world.random()));
    // This entry tells which server has the record, and its seats list holds the guests alone,
    // without the computers.
    world.server().set(server::runningGame(game.id).text(), {{"server", game.server}, {"seats", seated}});
    return party;
}

void OnlineParty::openTable(Phone& phone) const {
    // Reads the record anew, so moves stored since create are handed over too. The phone must be
    // running, as its preferences belong to the device.
    handOffGame(phone.preferences(), std::get<Game>(readGameRecord(get().value())));
    phone.preferences().setString(kCurrentNetworkGameId, id);
    phone.preferences().setString(kCurrentNetworkServer, server);
    phone.open(scenes::kTable);
}

cloud::Snapshot OnlineParty::get(const std::string& path) const {
    return world->server().get("QorvaGame/Games/" + id + "/" + path, server);
}

void OnlineParty::set(const std::string& path, cloud::Value value) const {
    world->server().set("QorvaGame/Games/" + id + "/" + path, std::move(value), server);
}

cloud::Snapshot OnlineParty::scoring() const {
    return world->server().get("QorvaGame/Scoring/" + id);
}

table::GameNode OnlineParty::node() const {
    return table::readGameNode(get(kCurrentAction).value(), ids, gameName);
}

rules::Seat OnlineParty::seatOf(Phone& phone) const {
    return table::seatOf(ids, phone.device().cloud().auth().currentAccount().value().id);
}

// The pointer leads into the table's own game, so fetch it again after the world has run or the
// app was killed.
const table::GameNode* shownNode(Phone& phone) {
    auto* table = phone.running() ? phone.device().stage().controller<table::qorvaplay>() : nullptr;
    const table::OnlineGame* game = table != nullptr ? table->onlineGame() : nullptr;
    return game != nullptr && game->node() ? &*game->node() : nullptr;
}

}  // namespace qorva::sim
