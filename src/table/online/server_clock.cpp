/*
 * Fetches the offset between server and device time, asking again after each failed read, and
 * keeps it for qtimestampnow.
 */
#include "table/online/server_clock.h"

#include "platform/cloud/cloud.h"

namespace qorva::table {

void ServerClock::gettimesamp(std::function<void()> known) {
    const auto offset = device_.cloud().database().reference(cloud::kServerTimeOffset);
    offset.get(scope_, [this, known = std::move(known)](const cloud::Result<cloud::Snapshot>& read) {
        if (const auto millis = read ? read->integer() : std::nullopt) {
            // Stored before `known` runs, so the callback can already use qtimestampnow; until
            // then the offset is 0.
            difstamp_ = *millis;
            known();
        } else {
            scope_.invoke("gettimesamp", 0.5, [this, known] { gettimesamp(known); });
        }
    });
}

}  // namespace qorva::table
