// Keeps the store that the player search reads, "QorvaGame/Users/<name>", in step with the user records. It shows name,
// id and picture only. Of several users with one name the first has the plain key, and the others "<name>~<id>".
//
// It follows the writes to user records and never reads them all. A change that a kill made it miss is made up for at
// the user's next write, and an app writes its time of opening at every start.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "server/component/decision.h"

namespace qorva::server {

class NameStore {
public:
    explicit NameStore(PrivilegedClient& database);

    void tick();

private:
    void work();
    void compare(const std::string& uid);
    void rewrite(const std::string& uid, const tree::Value& listing, const tree::Value& kept);
    void finish(const std::string& uid, bool succeeded);

    PrivilegedClient& database_;
    std::set<std::string> changed_;
    std::set<std::string> inWork_;
    std::set<std::string> failed_;
    PrivilegedClient::Listening listening_;
};

}  // namespace qorva::server
