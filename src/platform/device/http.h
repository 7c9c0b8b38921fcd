#pragma once

#include "platform/device/host.h"
#include "platform/engine/scope.h"

namespace qorva {

bool isWebAddress(const std::string& url);

// Fetches an http or https address; any other fails. `done` runs in a later frame, unless the scope has ended or
// the returned handle has been stopped, which also abandons the request.
TaskHandle httpGet(Scope& scope, Host& host, const HttpRequest& request, std::function<void(HttpResponse)> done);

}  // namespace qorva
