// A privileged link from one lane to an instance on another: its messages cross between the two threads in order.
#pragma once

#include <memory>
#include <string>

#include "server/client/link.h"

namespace qorva::server {

struct Lane;

// Made and used on `home`'s thread; it must end before either lane's io_context does.
std::unique_ptr<Link> laneLink(Lane& home, Lane& there, std::string instance);

}  // namespace qorva::server
