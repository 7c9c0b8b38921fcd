/*
 * Stores a game's points in the database by a transaction, with the action number deciding between
 * competing writes. writeScoringbytranscation starts it, storeScoring decides on the record as it
 * is found, and the result callback either ends the matter or calls writeScoringbytranscation
 * again.
 */
#include "table/online/scoring_record.h"

#include "platform/cloud/cloud.h"
#include "records/consts.h"
#include "table/online/log.h"
#include "tree/value.h"

namespace qorva::table {

cloud::Verdict storeScoring(cloud::Value& record, const boost::json::object& points, int actionNo) {
    if (!record.is_object()) {
        record.emplace_object();
    } else {
        // A record without a readable number counts as 0. With 12 stored, a write for 12 or 11
        // aborts and one for 13 goes on.
        const std::int64_t curActionNo = tree::asInteger(tree::child(record, "ActionNo")).value_or(0);
        kOnlineLog.info("actionNoo= ", actionNo, " && curActionNo= ", curActionNo);
        if (curActionNo >= actionNo) return cloud::Verdict::Abort;
    }
    boost::json::object& fields = record.get_object();
    // Only these three fields are set, so whatever else an existing record holds stays.
    fields["Points"] = points;
    fields["ActionNo"] = actionNo;
    fields["timestamp"] = cloud::serverTimestamp();
    return cloud::Verdict::Commit;
}

ScoringRecord::ScoringRecord(Device& device, const std::string& gameId)
    : record_(device.cloud().database().reference(Consts::gameNameSuffix + "Scoring").child(gameId)),
      scope_(device.clock()) {}

void ScoringRecord::writeScoringbytranscation(const boost::json::object& points, int actionNo) {
    // Points and number are captured by copy, because the answer and a retry come after the
    // caller's reference may have gone.
    const auto onwriteScoringtranscation = [=, this](const cloud::Result<cloud::Snapshot>& result) {
        if (result) return kOnlineLog.info("Scroring write Done");
        if (result.failedWith(cloud::ErrorCode::Aborted)) return kOnlineLog.info("Scroring write existed");
        kOnlineLog.info("True - ", result.error().message);
        // A refusal is final; other errors fall through to the retry.
        if (result.failedWith(cloud::ErrorCode::PermissionDenied)) return;
        scope_.invoke("writeScoring", 1, [=, this] { writeScoringbytranscation(points, actionNo); });
    };
    record_.transact(
        scope_, [=](cloud::Value& record) { return storeScoring(record, points, actionNo); },
        onwriteScoringtranscation);
}

}  // namespace qorva::table
