#pragma once

#include <string>

#include "platform/cloud/result.h"
#include "platform/engine/log.h"

namespace qorva::leftovers {

inline const Log kLog("qorva.leftovers");

// A continuation that logs the error, or else `success` if there is one to tell.
inline auto logOutcome(std::string success = "") {
    return [success = std::move(success)](const auto& result) {
        if (!result) return kLog.info(result.error().message);
        if (!success.empty()) kLog.info(success);
    };
}

// "True - MESSAGE" for a call that failed, "False - MESSAGE" for one that was cancelled.
inline std::string faultText(const cloud::Error& error) {
    return (error.code == cloud::ErrorCode::WriteCanceled ? "False - " : "True - ") + error.message;
}

}  // namespace qorva::leftovers
