// The one request that the server makes of others: a provider's published keys.
#pragma once

#include <optional>
#include <string>

namespace qorva::server {

// Blocks for some seconds at most. Takes HTTPS with a certificate that the system trusts for the host, and plain
// HTTP from this machine only. Follows no redirect. Nothing, and a line in the log, on any failure.
std::optional<std::string> download(const std::string& url);

}  // namespace qorva::server
