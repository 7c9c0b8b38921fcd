/*
 * Turns the live reports of a game's "actions" node into signals. A report waits in a named timer
 * that a newer one replaces; then its children are parsed one by one and the readable ones go out
 * through read. A child that cannot be parsed starts a countdown that ends in unreadable unless a
 * readable node cancels it first.
 */
#include "table/online/action_reader.h"

#include "table/online/log.h"

namespace qorva::table {

namespace {

constexpr double kHoldBack = 0.1;
constexpr double kPatienceWithUnreadable = 10;

}  // namespace

ActionReader::ActionReader(Clock& clock, const cloud::Reference& game, SeatIds ids, rules::GameName gameName)
    : actions_(game.child("actions")), ids_(std::move(ids)), gameName_(gameName), scope_(clock) {}

void ActionReader::readactionssystem() {
    refHandlereadactionsystem_.reset();
    // Set before subscribing, so that a report delivered from within onValue would still clear it.
    awaitingFirstReport_ = true;
    refHandlereadactionsystem_ = actions_.onValue([this](const auto& report) { changereadactionsystem(report); });
}

void ActionReader::unsubcribereadactionssystem() {
    refHandlereadactionsystem_.reset();
    // Drops a report still being held back as well as a running countdown, so neither fires after
    // the listener is gone.
    scope_.cancelAllInvokes();
}

// A listener that has not reported yet is left alone: on a slow link no answer would ever outlive its question.
void ActionReader::reread() {
    if (refHandlereadactionsystem_ && !awaitingFirstReport_) readactionssystem();
}

void ActionReader::changereadactionsystem(const cloud::Result<cloud::Snapshot>& report) {
    // A failed report counts as an answer too, so reread() may subscribe again after an error.
    awaitingFirstReport_ = false;
    if (!reported(report)) return;
    if (!report->exists()) return gone.emit();
    if (report->childrenCount() == 0) return waitForReadable(report->key(), "not a map");
    // Reports at 0 s and 0.06 s lead to one reading, of the second, at 0.16 s.
    scope_.cancelInvoke("delayReadAction");
    scope_.invoke("delayReadAction", kHoldBack, [this, actions = *report] {
        kOnlineLog.info("delayReadActionRoutine");
        Handlereadactionsystem(actions);
    });
}

void ActionReader::Handlereadactionsystem(const cloud::Snapshot& actions) {
    for (const cloud::Snapshot& move : actions.children()) {
        // Checked again for each child, because a receiver of read may unsubscribe midway; the
        // remaining children are then skipped.
        const auto node = refHandlereadactionsystem_ ? readable(move) : std::nullopt;
        if (!node) continue;
        kOnlineLog.info("Handlereadactionsystem: ", node->type);
        scope_.cancelInvoke("giveUp");
        read.emit(*node);
    }
}

std::optional<GameNode> ActionReader::readable(const cloud::Snapshot& move) {
    try {
        return readGameNode(move.value(), ids_, gameName_);
    } catch (const UnreadableNode& fault) {
        waitForReadable(move.key(), fault.what());
        return std::nullopt;
    }
}

void ActionReader::waitForReadable(const std::string& key, const std::string& fault) {
    // The first fault sets the deadline and later ones do not extend it: faults at 0 s and 6 s
    // still end in unreadable at 10 s.
    if (scope_.isInvoking("giveUp")) return;
    kOnlineLog.error("The game's \"", key, "\" cannot be read: ", fault);
    scope_.invoke("giveUp", kPatienceWithUnreadable, [this] { unreadable.emit(); });
}

}  // namespace qorva::table
