#include "table/online/move_writer.h"

#include <string_view>
#include <vector>

#include "table/online/log.h"

namespace qorva::table {

MoveWriter::MoveWriter(Clock& clock, const cloud::Reference& game, Writer writer, const Presence& presence,
                       Emergency& emergency)
    : currentAction_(game.child("actions/current action")),
      writer_(std::move(writer)),
      presence_(presence),
      emergency_(emergency),
      scope_(clock) {}

void MoveWriter::writeactionbytranscation(const Action& actiondat) {
    kOnlineLog.info("call write function type ", actiondat.type, "/ user ", writer_.ids[kLocalSeat]);
    emergency_.setEmergencyFunction(0, actiondat.type);
    writer_.online = presence_.present();

    // What the last run of the body found: its reason to abort, if any, and what it had to tell the log.
    struct Found {
        std::optional<std::string> refusal;
        std::vector<std::string> remarks;
    };
    currentAction_.transact<Found>(
        scope_,
        [actiondat, writer = writer_](cloud::Value& node, Found& found) {
            found.refusal = applyMove(node, actiondat, writer,
                                      [&found](std::string_view remark) { found.remarks.emplace_back(remark); });
            return found.refusal ? cloud::Verdict::Abort : cloud::Verdict::Commit;
        },
        [this, type = actiondat.type](const cloud::Result<cloud::Snapshot>& result, const Found& found) {
            for (const std::string& remark : found.remarks) kOnlineLog.info(remark);
            const std::optional<std::string>& refusal = found.refusal;
            if (result) return kOnlineLog.info("success: ", type);
            if (result.failedWith(cloud::ErrorCode::WriteCanceled)) return kOnlineLog.info("task.IsCanceled");
            kOnlineLog.info("failed ", type, " - ", refusal.value_or(result.error().message));
            // Refused by the server rather than overtaken by another move, which the reader reports anyway.
            if (result.failedWith(cloud::ErrorCode::PermissionDenied)) emergency_.moveRefused(type);
        });
}

}  // namespace qorva::table
