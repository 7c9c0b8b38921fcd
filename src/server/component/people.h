// What the server itself knows of somebody who wants to play. Nothing of it is taken from their request.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "moves/leaves.h"
#include "server/client/privileged_client.h"
#include "server/component/game_record.h"

namespace qorva::server {

struct Person {
    GameSeat seat;
    // Has a record, and is not blocked.
    bool mayPlay = false;
    // An app listens for this user's announcement, as it does for as long as they wait.
    bool isPresent = false;
    // An app clears the last announcement before it asks again, so one that stands answers the present wish.
    bool hasAnnouncement = false;
    // As the user's record counts them, with the ban they began.
    moves::Leaves leaves;
    // The social room that the user was last seated in, and since when by the server's clock, as the server told them.
    std::string seatedIn;
    std::optional<std::int64_t> seatedSince;
};

using People = std::map<std::string, Person>;
// Of at least one user. `done` is given null when the database could not be read.
void lookUpPeople(PrivilegedClient& database, const std::set<std::string>& uids,
                  std::function<void(const People*)> done);

// The user's name and picture, cut to a size that keeps the records they are copied into small.
std::string shownName(const tree::Value& user);
std::string shownPhoto(const tree::Value& user);

}  // namespace qorva::server
