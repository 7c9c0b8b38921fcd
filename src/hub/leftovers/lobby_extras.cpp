/*
 * Carries out small lobby jobs: showing the stored user, logging sign-ins, matching the stake to a
 * grade, typing out a label, keeping the last game's id, editing player lists, sharing room links
 * and counting coins. The list edits share one round trip: records are decoded into a vector, the
 * vector is changed, and a new array is encoded, so the records passed in stay as they were. State
 * that must last beyond a call goes into the preferences or the cloud. The room transaction and
 * the short link answer later, through callbacks under the caller's scope.
 */
#include "hub/leftovers/lobby_extras.h"

#include <algorithm>

#include "hub/leftovers/log.h"
#include "lobby/account/user_record.h"
#include "lobby/rooms/room_links.h"
#include "lobby/shell/display_text.h"
#include "records/consts.h"
#include "records/help_functions.h"

namespace qorva::leftovers {

void manageuserdata(Device& device, hub::LoginScreen& screen) {
    if (const auto user = lobby::loaduser(device)) screen.showUser(*user);
}

Subscription initCloud(cloud::Auth& auth) {
    const auto AuthStateChanged = [](const std::optional<cloud::Account>& account) {
        kLog.info(account ? "Signed in " + account->id : "Signed out");
    };
    return auth.onAccountChanged(AuthStateChanged);
}

void forceChooseLevelForPlayerSocialDialogue(const lobby::Shell& shell, lobby::StakeSelector& selector) {
    // Four grades make one level, so grade 9 gives level 2. The clamp comes first because a grade
    // of -5 would otherwise give level -1, and the second loop below would chase an index under
    // zero.
    const int level = std::max(shell.device.preferences().getInt(Consts::gameNameSuffix + Consts::GRADE_TAG), 0) / 4;
    // The loops below end only when the selector's index equals the level, so a level past the end
    // of the table has to be turned away here.
    if (shell.userId().empty() || level >= std::ssize(lobby::petgrades)) return;
    while (selector.PetGradeIndex() < level) selector.increasecoinsbtnclick();
    while (selector.PetGradeIndex() > level) selector.decreasecoinsbtnclick();
}

// The text is taken by value because the routine runs on after the caller's string may be gone.
// The label is a bare pointer and has to last until the routine ends. Five characters take half a
// second, counting the pause after the last one.
Routine animateWriteGrade(SceneObject* petconislbl_fake, std::string text) {
    petconislbl_fake->setText("");
    for (int length = 1; length <= HelpFunctions::textLength(text); ++length) {
        petconislbl_fake->setText(HelpFunctions::cutText(text, length));
        co_await seconds(0.1);
    }
}

// The id is read through the parameter, since `gameid` is declared before `preferences_` and so is
// initialised first.
lastgamescriptinfo::lastgamescriptinfo(Preferences& preferences, SceneObject& button)
    : gameid(preferences.getString("lastgameid")), preferences_(preferences), button_(button) {
    button.setInteractable(!gameid.empty());
    if (const auto labels = button.childObjects(); !labels.empty())
        labels.front()->setOpacity(gameid.empty() ? 0.5 : 1);
}

void lastgamescriptinfo::setgameid(const std::string& id) {
    gameid = id;
    preferences_.setString("lastgameid", id);
    button_.setInteractable(!id.empty());
    button_.setTint(id.empty() ? Qt::gray : Qt::white);
}

tree::Value setPlayersListToDictionary(const std::vector<WaitingPlayer>& players) {
    boost::json::array records;
    for (const WaitingPlayer& player : players) records.push_back(lobby::setPlayerToDictionary(player));
    return records;
}

std::vector<WaitingPlayer> getPlayersListFromDictionary(const tree::Value& records) {
    std::vector<WaitingPlayer> players;
    for (const tree::Child& seat : tree::children(records))
        players.push_back(lobby::getPlayerFromDictionary(*seat.value));
    return players;
}

tree::Value handleAddPlayerToRoom(const tree::Value& records, const WaitingPlayer& user) {
    auto players = getPlayersListFromDictionary(records);
    for (const WaitingPlayer& player : players) kLog.info("players at room ", player.username);
    // A user whose id is already listed is not added again, and the earlier record stays
    // unchanged. With ids 7 and 9 listed, adding 9 leaves two players, while adding 4 puts it
    // last.
    if (std::ranges::find(players, user.id, &WaitingPlayer::id) == players.end()) players.push_back(user);
    return setPlayersListToDictionary(players);
}

tree::Value handleRemovePlayerFromRoom(const tree::Value& records, const std::string& userId) {
    auto players = getPlayersListFromDictionary(records);
    // Later players move up, since the list is encoded afresh: removing the second of three gives
    // the third index 1. An id that is not listed changes nothing.
    std::erase_if(players, [&](const WaitingPlayer& player) { return player.id == userId; });
    return setPlayersListToDictionary(players);
}

void addPlayerToRoomTranscation(Scope& scope, cloud::Database& database, const std::string& roomid,
                                const WaitingPlayer& user) {
    // The user is captured by value, because the transaction's body can run after this function
    // has returned and the caller's reference has ended.
    const auto seat = [user](tree::Value& room) {
        const tree::Value first = tree::Object{{"player1", user.id.str()}};
        tree::setAt(room, "players", room.is_object() ? handleAddPlayerToRoom({}, user) : first);
        return cloud::Verdict::Commit;
    };
    database.reference(Consts::gameNameSuffix + "rooms").child(roomid).transact(scope, seat, logOutcome());
}

void resetPrivatePlacesConnectedData(lobby::RoomSeats& seats, const tree::Value& room) {
    // Works on a copy of what is shown and only takes players out. A seat whose key the room does
    // have keeps its present player, even if the room's record names another.
    lobby::SeatMap shown = seats.order();
    for (const int seat : rules::kSeats) {
        if (tree::child(room, lobby::seatKey(seat)).is_null()) shown[seat].reset();
    }
    seats.show(shown);
}

void handleSyncPrivateRoomPlayersList(lobby::RoomSeats& seats, const tree::Value& records) {
    seats.show(lobby::seatsOfList(records));
}

void CreateAndDisplayUnguessableShortLinkAsync(Device& device, Scope& scope, ShareApp& share, const std::string& code) {
    cloud::Links& links = device.cloud().links();
    // `share` is held by reference, so it must still exist when the link arrives. On an error
    // nothing is shared, and only the message is logged.
    const auto shareLink = [&share](const cloud::Result<std::string>& link) {
        link ? share.shareRoomLink(*link) : kLog.info(link.error().message);
    };
    links.shorten(scope, lobby::CreateDynamicLinkComponents(links, code), shareLink, cloud::PathLength::Unguessable);
}

std::string CreateAndDisplayLongLink(Device& device, const std::string& code) {
    std::string link = cloud::Links::longLink(lobby::CreateDynamicLinkComponents(device.cloud().links(), code));
    kLog.info("Long dynamic link ", link);
    return link;
}

void endGameDynamicLink(lobby::Shell& shell, const std::string& code0) {
    Preferences& preferences = shell.device.preferences();
    // Acts as a latch: once a link is waiting, further calls do nothing, and the first code stays
    // until the flag is set back to 0.
    if (preferences.getInt("loadWithOpenPrivate") != 0) return;
    // Flag and code are stored before the lobby ends, so that they are already there for the lobby
    // that opens next.
    preferences.setInt("loadWithOpenPrivate", 1);
    preferences.setString("onDynamicRoomCodeStr", code0);
    shell.endgame();
}

int MonthDiff(QDate d1, QDate d2) {
    // Days do not count: 31 January and 1 February are one month apart. For January 2024 and
    // November 2023 the sum is 12 + 1 - 11, which is 2.
    return std::abs((d1.year() - d2.year()) * 12 + d1.month() - d2.month());
}

void StorePages::showCoins(bool shown) const {
    view.child("rulesword").setActive(!shown);
    view.child("storeword").setActive(shown);
    view.child("coinsview").setActive(shown);
}

void buycoinsdone(Preferences& preferences, SceneObject& totalconislbl, int coins) {
    const int mycoins = preferences.getInt("mycoins") + coins;
    preferences.setInt("mycoins", mycoins);
    totalconislbl.setText(std::to_string(mycoins));
}

}  // namespace qorva::leftovers
