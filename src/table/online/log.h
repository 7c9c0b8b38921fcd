#pragma once

#include "platform/cloud/result.h"
#include "platform/engine/log.h"

namespace qorva::table {

inline const Log kOnlineLog("qorva.online");

// The completion of a write whose failure the player need not know of.
inline void logFailure(const cloud::Status& status) {
    if (!status) kOnlineLog.info(status.error().message);
}

// Whether a listener's report carries a value; an error is logged.
template <class T>
bool reported(const cloud::Result<T>& report) {
    if (!report) kOnlineLog.error(report.error().message);
    return report.ok();
}

}  // namespace qorva::table
