#include "table/online/move_writer.h"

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

    using Refusal = std::optional<std::string>;
    currentAction_.transact<Refusal>(
        scope_,
        [actiondat, writer = writer_](cloud::Value& node, Refusal& refusal) {
            refusal = applyMove(node, actiondat, writer);
            return refusal ? cloud::Verdict::Abort : cloud::Verdict::Commit;
        },
        [this, type = actiondat.type](const cloud::Result<cloud::Snapshot>& result, const Refusal& refusal) {
            if (result) return kOnlineLog.info("success: ", type);
            if (result.failedWith(cloud::ErrorCode::WriteCanceled)) return kOnlineLog.info("task.IsCanceled");
            kOnlineLog.info("failed ", type, " - ", refusal.value_or(result.error().message));
            // Refused by the server rather than overtaken by another move, which the reader reports anyway.
            if (result.failedWith(cloud::ErrorCode::PermissionDenied)) emergency_.moveRefused(type);
        });
}

}  // namespace qorva::table
