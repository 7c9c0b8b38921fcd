// A privileged link to an instance in another process, which shares the secret. It reconnects by itself.
#pragma once

#include <memory>
#include <string>

#include "server/client/link.h"
#include "server/host/socket_client.h"

namespace qorva::server {

// Throws for an address that would carry the privileged token over a network in the clear.
std::unique_ptr<Link> remoteLink(boost::asio::io_context& io, const InstanceAddress& address, std::string secret);

}  // namespace qorva::server
