// Checks the scoring records that devices write against the games' own nodes. Crediting never waits for such a record
// nor reads it; but one that its game does not bear out is a forgery or a fault, so it is logged and removed.
#pragma once

#include <string>

#include "server/component/running_games.h"

namespace qorva::server {

class ScoringAudit {
public:
    ScoringAudit(Context& context, const RunningGames& games);

private:
    void check(const std::string& id, const tree::Value& record);
    void drop(const std::string& id, const tree::Value& record, const std::string& reason);

    Context& context_;
    const RunningGames& games_;
    PrivilegedClient::Listening listening_;
};

}  // namespace qorva::server
