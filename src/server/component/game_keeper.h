// Sees one game through: stores its record and announces it, watches for its end, credits it, and clears it away.
// Each step follows from the game's entry alone and ends in a decision that rests on that entry, so after a restart
// the keeper simply takes the step again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/component/context.h"
#include "server/component/decision.h"
#include "server/component/game_entry.h"
#include "server/component/settlement.h"

namespace qorva::server {

class GameKeeper : public std::enable_shared_from_this<GameKeeper> {
public:
    // `chooseServer` names an instance that can be reached.
    GameKeeper(Context& context, std::string id, std::function<std::string()> chooseServer);

    const GameEntry& entry() const { return entry_; }
    void entryChanged(const tree::Value& stored);
    // Takes the step that is due, if any; one that failed is due again.
    void advance();

private:
    void storeRecord();
    void announce();
    void markInterrupted();
    void moveElsewhere();
    void watch();
    void look();
    void judge(const tree::Value& game);
    bool isNewLeave(const std::string& uid, std::int64_t shown) const;
    void countLeaves(const std::vector<std::string>& uids, const tree::Value& shown, bool standingStill = false);
    bool isAbandoned(const tree::Value& game);
    bool stoodStillWhileServerWasDown(const tree::Value& game) const;
    void settle(const Credits& credits);
    void clear();

    Decision replaceEntry(const tree::Value& next) const;
    // Ends the step with the decision.
    void commit(Decision decision);
    PrivilegedClient::Done endStep();
    // Continues the step, unless the keeper has ended meanwhile.
    template <class Result>
    std::function<void(Result)> then(std::function<void(Result)> next);

    Context& context_;
    std::string id_;
    std::function<std::string()> chooseServer_;
    tree::Value stored_;
    GameEntry entry_;
    // The game's instance; null when the settings no longer name it, and then the game waits until they do.
    PrivilegedClient* home_ = nullptr;
    bool inStep_ = false;
    // Somebody has left, or the game shows an award.
    bool hasNews_ = false;
    std::int64_t nextLook_ = 0;
    std::optional<std::int64_t> movesAtLastLook_;
    // When the game's instance was last reached again after it was out of reach.
    std::int64_t reachedAgainAt_ = 0;
    std::vector<PrivilegedClient::Listening> listening_;
};

}  // namespace qorva::server
