// The two nodes under ".info", which the client answers from what it knows of its connection.
#pragma once

#include "platform/cloud/connection.h"
#include "platform/cloud/reference.h"

namespace qorva::cloud {

bool isInfoNode(const tree::Path& path);
void readInfoNode(Connection& connection, const tree::Path& path, SnapshotCallback done);
Subscription listenToInfoNode(Connection& connection, const tree::Path& path, SnapshotCallback report);

}  // namespace qorva::cloud
