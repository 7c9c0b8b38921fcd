#pragma once

#include "platform/cloud/reference.h"
#include "platform/engine/signal.h"
#include "table/online/protocol.h"

namespace qorva::table {

// Listens to the game's moves. A report is held back for a moment, in case a newer one is on its heels.
class ActionReader {
public:
    ActionReader(Clock& clock, const cloud::Reference& game, SeatIds ids, rules::GameName gameName);

    void readactionssystem();
    void unsubcribereadactionssystem();
    // Has the node reported anew, changed or not.
    void reread();

    Signal<const GameNode&> read;
    // The game has vanished from the server.
    Signal<> gone;
    // The game is there, but no node of it could be read for a while.
    Signal<> unreadable;

private:
    void changereadactionsystem(const cloud::Result<cloud::Snapshot>& report);
    void Handlereadactionsystem(const cloud::Snapshot& actions);
    std::optional<GameNode> readable(const cloud::Snapshot& move);
    void waitForReadable(const std::string& key, const std::string& fault);

    cloud::Reference actions_;
    SeatIds ids_;
    rules::GameName gameName_;
    bool awaitingFirstReport_ = false;
    Subscription refHandlereadactionsystem_;
    Scope scope_;
};

}  // namespace qorva::table
