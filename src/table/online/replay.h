#pragma once

#include <optional>

#include "table/online/protocol.h"
#include "table/table_views.h"

namespace qorva::table {

// Makes the table that of a node. The state is the node's at once. What changed since the last node is shown as it
// would have happened when it is a move or a few, and without any movement when the device has missed more; but
// cards of the trick that this table never saw played are always seen played, each onto its place.
class Replay {
public:
    Replay(Clock& clock, TableState& state, TableViews& views) : state_(state), views_(views), scope_(clock) {}

    // Answers with the seconds until the table is ready for the next move.
    double show(const GameNode& node);
    // The node last shown.
    const std::optional<GameNode>& node() const { return node_; }

    Signal<> dealing;

private:
    void showChange(const std::optional<GameNode>& before, bool dealPending);
    void showScores();
    void deal();
    void beginHand();
    void playOn(const rules::HandState& before);
    void showCalls(const rules::Auction& before);
    void sweepMissedCards();
    void collectSoon();
    void wincardsocial();
    void readyIn(double seconds) { readyAt_ = scope_.clock().time() + seconds; }

    TableState& state_;
    TableViews& views_;
    std::optional<GameNode> node_;
    double readyAt_ = 0;
    Scope scope_;
};

}  // namespace qorva::table
