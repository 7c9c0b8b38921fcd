// A developer's ways to fill a server, or a view, with something to look at.
#pragma once

#include <string>
#include <vector>

#include "lobby/shell/shell.h"

namespace qorva::leftovers {

// Writes one test value to the default instance and to each of the four numbered game instances.
class MultiCDBConnectScript {
public:
    struct Server {
        std::string name;
        std::string link;
        int id;
    };

    MultiCDBConnectScript(Device& device, const std::string& operatorToken, bool isTestingEnvireonment = true);

    std::vector<Server> serversList;

private:
    Scope scope_;
};

// Writes a test value to the instance that the setting "second_instance" names.
void writeToDb2(Device& device, Scope& scope, const std::string& operatorToken);

// The update gate's first values, and the maintenance switch turned on.
void writeVersions(Scope& scope, cloud::Database& database);
void writeMaintanceNode(Scope& scope, cloud::Database& database);

// Twenty requests for a social game, by players who look like the user. The matchmaker drops them, as it does
// any from nobody who is signed in.
void createPlayersTestRooms(Scope& scope, cloud::Database& database, const WaitingPlayer& user);

// Thirty users for the leaderboards, and nine rows for one that is on show.
void writeTestUsers(Scope& scope, cloud::Database& database, Random& random);
void appendTestRows(std::vector<User>& cup_dataSource, Random& random);

// A notice on the screen, and one in the user's own list.
void sendTestNotification(lobby::Notices& notices);
void sendnotification(Scope& scope, cloud::Database& database, const std::string& userId);
// The same with a click, for a button.
void opensettingpage(lobby::Shell& shell, Scope& scope, cloud::Database& database);

// The older way to store a push token: under a fresh key each time.
void writemessagingtoking(Device& device, Scope& scope, const std::string& userId, const std::string& token);
void ToggleTokenOnInit(cloud::Push& push);
// A message from this device. The server takes none, so it is only built.
cloud::PushMessage sendupstream(Random& random);

}  // namespace qorva::leftovers
