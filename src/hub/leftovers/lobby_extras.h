// Earlier forms of things that the lobby does.
#pragma once

#include <QDate>
#include <string>
#include <vector>

#include "hub/sign_in/login_screen.h"
#include "lobby/rooms/private_dialogue.h"
#include "lobby/rooms/room_seats.h"
#include "lobby/rooms/social_play.h"
#include "lobby/rooms/stake_selector.h"
#include "services/share_app.h"

namespace qorva::leftovers {

inline void hideSocialViewForTest(lobby::SocialPlay& social) {
    social.exitsocialpage();
}

inline void showEnterCode(lobby::PrivateDialogue& dialogue) {
    dialogue.codeField().setActive(true);
}

inline void hideEnterCode(lobby::PrivateDialogue& dialogue) {
    dialogue.codeField().setActive(false);
}

inline void imonline(lobby::Connectivity& connection) {
    connection.hideNoInternet();
}

inline void imoffline(lobby::Connectivity& connection) {
    connection.showNoInternet();
}

// The same for the hub's sign-in screen.
inline void imonline(hub::LoginScreen& screen) {
    screen.hideNoInternet();
}

inline void imoffline(hub::LoginScreen& screen) {
    screen.showNoInternet();
}

// Shows the stored user, if there is one.
void manageuserdata(Device& device, hub::LoginScreen& screen);
// Logs every sign-in and sign-out from now on.
Subscription initCloud(cloud::Auth& auth);

// A view that is not the maintenance notice, for a scene that has one.
struct MaintanceView {
    SceneObject& view;

    void showAppNeedsUpdateView() const { view.setActive(true); }
    void hideAppNeedsUpdateView() const { view.setActive(false); }
};

// Sets the stake level to the class of the user's cached grade.
void forceChooseLevelForPlayerSocialDialogue(const lobby::Shell& shell, lobby::StakeSelector& selector);
// Types the text into the label, a character every tenth of a second.
Routine animateWriteGrade(SceneObject* petconislbl_fake, std::string text);

// A button back into the last game, which can be pressed only when there is one.
class lastgamescriptinfo {
public:
    lastgamescriptinfo(Preferences& preferences, SceneObject& button);

    void setgameid(const std::string& id);

    std::string gameid;

private:
    Preferences& preferences_;
    SceneObject& button_;
};

// Seat records as a list.
tree::Value setPlayersListToDictionary(const std::vector<WaitingPlayer>& players);
std::vector<WaitingPlayer> getPlayersListFromDictionary(const tree::Value& records);
inline std::vector<WaitingPlayer> getPlayersListFromSnap(const cloud::Snapshot& records) {
    return getPlayersListFromDictionary(records.value());
}
tree::Value handleAddPlayerToRoom(const tree::Value& records, const WaitingPlayer& user);
tree::Value handleRemovePlayerFromRoom(const tree::Value& records, const std::string& userId);
// Seats the user in a shared room in that form, which the server takes from no player.
void addPlayerToRoomTranscation(Scope& scope, cloud::Database& database, const std::string& roomid,
                                const WaitingPlayer& user);

// Empties the seats whose keys the room lacks.
void resetPrivatePlacesConnectedData(lobby::RoomSeats& seats, const tree::Value& room);
void handleSyncPrivateRoomPlayersList(lobby::RoomSeats& seats, const tree::Value& records);

// A room's link in its two other forms.
void CreateAndDisplayUnguessableShortLinkAsync(Device& device, Scope& scope, ShareApp& share, const std::string& code);
std::string CreateAndDisplayLongLink(Device& device, const std::string& code);
// Follows a room link by reloading the open lobby.
void endGameDynamicLink(lobby::Shell& shell, const std::string& code0);

// The months between two dates, in either order.
int MonthDiff(QDate d1, QDate d2);

// The pages of a store. `view` holds "rulesword", "storeword", "coinsview", "giftsview" and "settingview".
struct StorePages {
    SceneObject& view;

    void opencoinspage() const { showCoins(true); }
    void closecoinspage() const { showCoins(false); }
    void closetopplayers() const { closecoinspage(); }
    void opengiftsview() const { view.child("giftsview").setActive(true); }
    void closegiftsview() const { view.child("giftsview").setActive(false); }
    void closesettingpage() const { view.child("settingview").setActive(false); }
    void showCoins(bool shown) const;
};

// Adds to the coin counter that the device keeps for purchases, which is not the account's.
void buycoinsdone(Preferences& preferences, SceneObject& totalconislbl, int coins);

}  // namespace qorva::leftovers
