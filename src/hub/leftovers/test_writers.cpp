/*
 * Produces sample data for servers and views. The multi-instance writers open a database for each
 * address with an operator token, while the other writers use the database they are given. Server
 * writes are started on a scope and return at once, and most of them log their outcome later. A
 * few functions stay off the server: they fill a list, show a notice, flip a flag or build a
 * message.
 */
#include "hub/leftovers/test_writers.h"

#include "hub/leftovers/log.h"
#include "lobby/account/push_messages.h"
#include "lobby/account/user_record.h"
#include "lobby/rooms/seat_record.h"
#include "records/consts.h"
#include "records/help_functions.h"
#include "tree/wire.h"

namespace qorva::leftovers {
namespace {

int testCoins(Random& random) {
    return random.between(20, 999'998);
}

}  // namespace

MultiCDBConnectScript::MultiCDBConnectScript(Device& device, const std::string& operatorToken,
                                             bool isTestingEnvireonment)
    : scope_(device.clock()) {
    // The environment is set on a local copy, and the links below are built from that copy.
    Settings settings = device.settings();
    settings.set("environment", isTestingEnvireonment ? "test" : "production");
    for (int id = 1; id <= 4; ++id) {
        // The ids 1 to 4 give the names "games1" to "games4", from which the links are looked up.
        const std::string name = "games" + std::to_string(id);
        serversList.push_back({name, HelpFunctions::getPlayingServerLink(settings, name), id});
    }

    const auto writeTo = [&](std::string_view address) {
        cloud::Database& database = device.cloud().operatorDatabase(address, operatorToken);
        // The path is the same on each instance, so another run overwrites the value. The requests
        // hang on the object's own scope_, which ties them to its lifetime.
        database.reference("test/user")
            .set(scope_, "lmbn", logOutcome("   w    r    i   t   e  -  T    o  : " + std::string(address)));
    };
    // The default instance is not part of serversList and needs its own call.
    writeTo(tree::wire::kDefaultInstance);
    for (const Server& server : serversList) writeTo(server.link);
}

void writeToDb2(Device& device, Scope& scope, const std::string& operatorToken) {
    kLog.info("   w   r   i   t   e     T  o     D   b   2   ");
    const Settings& settings = device.settings();
    // Goes by the device's settings as they stand, without the choice of environment that
    // MultiCDBConnectScript makes.
    const std::string link = HelpFunctions::getPlayingServerLink(settings, settings.text("second_instance"));
    cloud::Database& database = device.cloud().operatorDatabase(link, operatorToken);
    database.reference(Consts::gameNameSuffix + "OnlineMenu/user_id").set(scope, "lmbn", logOutcome());
}

void writeVersions(Scope& scope, cloud::Database& database) {
    // An update names just these two keys, where a set would replace the whole node.
    database.reference("min-versions").update(scope, {{"qorva-android", 1.0}, {"qorva-ios", 1.0}}, logOutcome());
}

void writeMaintanceNode(Scope& scope, cloud::Database& database) {
    database.reference("Maintance/active").set(scope, true, logOutcome());
}

void createPlayersTestRooms(Scope& scope, cloud::Database& database, const WaitingPlayer& user) {
    const cloud::Reference waitingPlayers = database.reference(Consts::gameNameSuffix + "WaitingPlayers");
    for (int number = 0; number < 20; ++number) {
        // Each request starts as a copy of the user, so only the id and the name, "0" to "19",
        // tell the players apart.
        WaitingPlayer player = user;
        // This push only supplies a fresh id. The request is stored under the key of a second
        // push, so its key and the player's id differ.
        player.id = waitingPlayers.push().key();
        player.username = std::to_string(number);
        tree::Object request = lobby::setPlayerToDictionary(player);
        // Set after the conversion, so that the server's time stands in the request whatever
        // setPlayerToDictionary put there.
        request["timeStamp"] = cloud::serverTimestamp();
        waitingPlayers.push().set(scope, std::move(request), logOutcome());
    }
}

void writeTestUsers(Scope& scope, cloud::Database& database, Random& random) {
    for (int number = 1; number <= 30; ++number) {
        // The ids are fixed, "test1" to "test30", so a second run updates the same users and adds
        // none.
        const std::string id = "test" + std::to_string(number);
        // Drawn once per user, so the total, weekly and monthly boards show the same number.
        const int coins = testCoins(random);
        tree::Object record{{"id", id},       {"username", id},        {"photo", std::to_string(random.between(1, 4))},
                            {"coins", coins}, {"coins_weekly", coins}, {"coins_monthly", coins}};
        database.reference(Consts::USERS_TAG).child(id).update(scope, std::move(record), logOutcome(id + " written"));
    }
}

void appendTestRows(std::vector<User>& cup_dataSource, Random& random) {
    for (int number = 1; number <= 9; ++number) {
        // Rows go behind those already in the list, and a second call adds nine more with the same
        // names.
        cup_dataSource.emplace_back("لاعب " + std::to_string(number), Text(), Text(), testCoins(random));
    }
}

void sendTestNotification(lobby::Notices& notices) {
    Notification notice("body -", "type -");
    notice.from = "from -";
    notice.title = "title -";
    notice.btn_text = "next";
    notice.btn_action = "show offers page";
    // Goes straight to the handler, so the notice can be seen without a server.
    notices.handleNotification(notice);
}

void sendnotification(Scope& scope, cloud::Database& database, const std::string& userId) {
    Notification notice("blalbalba", lobby::kRoomRequest);
    // The user is both sender and receiver, so one account is enough to try a room request.
    notice.from = notice.to = userId;
    notice.title = "title";
    lobby::writenotificationto(database, scope, notice);
}

void opensettingpage(lobby::Shell& shell, Scope& scope, cloud::Database& database) {
    shell.playClicksound();
    // The notice goes to the user of the shell, as sender and receiver alike.
    sendnotification(scope, database, shell.userId());
}

void writemessagingtoking(Device& device, Scope& scope, const std::string& userId, const std::string& token) {
    // No outcome is logged here, unlike for the other writes.
    lobby::userRecord(device, userId).child("messagingtoken").push().update(scope, {{"token", token}});
}

void ToggleTokenOnInit(cloud::Push& push) {
    // Flips whatever is set, so two calls restore the first state; the log shows the new one.
    push.tokenRegistrationOnInit = !push.tokenRegistrationOnInit;
    kLog.info("token registration on init: ", push.tokenRegistrationOnInit);
}

cloud::PushMessage sendupstream(Random& random) {
    // The number is turned into text like the other data entries.
    return {.data = {{"message_id", std::to_string(random.between(9, 86'853))},
                     {"my_message", "Hello"},
                     {"my_action", "hello"}}};
}

}  // namespace qorva::leftovers
