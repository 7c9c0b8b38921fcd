#include "records/exit_counter.h"

#include "records/consts.h"
#include "tree/json_text.h"

namespace qorva {

namespace {

using moves::Leaves;

// The copy of the record's count, and of its offset from UTC when it has one.
constexpr std::string_view kCopyKey = "PlayerExits";

}  // namespace

// The user's record and the stored copy hold the two under the same keys, and read alike.
ExitCounter::Copy ExitCounter::copyOf(const tree::Value& record) {
    Copy copy{.leaves = Leaves::read(tree::child(record, Leaves::kInUser))};
    if (!tree::child(record, Leaves::kOffset).is_null()) copy.utcOffset = moves::utcOffsetOf(record);
    return copy;
}

void ExitCounter::follow(const tree::Value& userRecord) {
    keep(copyOf(userRecord));
}

void ExitCounter::forget() {
    preferences_.deleteKey(kCopyKey);
}

ExitCounter::Copy ExitCounter::copy() const {
    const auto stored = tree::parse(preferences_.getString(kCopyKey));
    return stored ? copyOf(*stored) : Copy{};
}

void ExitCounter::keep(const Copy& copy) {
    tree::Object stored{{Leaves::kInUser, copy.leaves.stored()}};
    if (copy.utcOffset) stored[Leaves::kOffset] = *copy.utcOffset;
    preferences_.setString(kCopyKey, tree::serialise(stored));
}

int ExitCounter::setPlayerExitTimes() {
    const Copy kept = copy();
    return kept.leaves.counted(clock_.unixMillis(), utcOffset(kept)).count;
}

int ExitCounter::getPlayerExitTimes() const {
    const int count = copy().leaves.count;
    return count == 0 ? 1 : count;
}

bool ExitCounter::isExitTimeIntervalPassed() const {
    const Copy kept = copy();
    return kept.leaves.isExitTimeIntervalPassed(clock_.unixMillis(), utcOffset(kept));
}

bool ExitCounter::isPlayerExitGameBanned() const {
    return copy().leaves.isBanned(clock_.unixMillis());
}

int ExitCounter::getRemainingExitGameBanned() const {
    return copy().leaves.remainingBanSeconds(clock_.unixMillis());
}

// The leave after these costs 40 for the first of a count, 80 for the second and 120 for any later one, as the server
// charges it.
std::optional<std::string> ExitCounter::exitWarning() const {
    if (isExitTimeIntervalPassed()) return "ستخسر ٤٠ نقطة فى حالة خروجك من الجلسة";
    const int exits = getPlayerExitTimes();
    if (exits == 1) return " ستخسر ٨٠ نقطة فى حالة خروجك للمرة الثانية";
    if (exits == 2) return " ستخسر ١٢٠ نقطة فى حالة خروجك للمرة الثالثة وستقوم بالانتظار لحين انتهاء الاجيام السابقة";
    if (exits >= Leaves::kToBan) return " ستخسر ١٢٠ نقطة فى حالة خروجك";
    return std::nullopt;
}

void ExitCounter::setExitLosePointsTextOnExit(SceneObject& lastGameExitView) const {
    SceneObject* points = lastGameExitView.find("points");
    const auto warning = exitWarning();
    if (points != nullptr && warning) points->setText(*warning);
}

int ExitCounter::DayDiff(QDate d1, QDate d2) {
    return moves::DayDiff({d1.year(), d1.month(), d1.day()}, {d2.year(), d2.month(), d2.day()});
}

}  // namespace qorva
