// All games between their seating and their clearing away, each with its keeper.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/component/game_keeper.h"
#include "server/component/game_record.h"

namespace qorva::server {

class RunningGames {
public:
    explicit RunningGames(Context& context);

    // Adds to `decision` a game of these seats and terms, with its id, instance, points and first deal.
    void open(NewGame game, const std::string& socialRoom, Decision& decision);
    // Whether the user is seated in a game that is yet to be announced.
    bool isOpeningFor(const std::string& uid) const { return opening_.contains(uid); }
    // Whether the user holds a seat in a game that is not yet settled: seated, and no leave of theirs counted there.
    bool seatHeldBy(const std::string& uid) const { return seated_.contains(uid); }
    // Null for an unknown game.
    const GameEntry* find(const std::string& id) const;

    void tick();

private:
    void entryChanged(const std::string& id, const tree::Value& stored);
    std::string chooseServer();

    Context& context_;
    std::map<std::string, std::shared_ptr<GameKeeper>> keepers_;
    std::multiset<std::string> opening_;
    std::multiset<std::string> seated_;
    std::size_t turn_ = 0;
    PrivilegedClient::Listening listening_;
};

}  // namespace qorva::server
