// The app's errors for what the wire protocol reports, and the client's log.
#pragma once

#include "platform/cloud/result.h"
#include "platform/engine/log.h"
#include "tree/wire.h"

namespace qorva::cloud {

inline const Log kLog("qorva.cloud");

Error errorOf(tree::wire::Error error, const tree::Value& answer);

// No answer came in time to a request that was `sent`, or that never found a connection.
Error timeoutError(bool sent);
Error accountChangedError();

}  // namespace qorva::cloud
