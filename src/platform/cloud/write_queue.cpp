#include "platform/cloud/write_queue.h"

#include <algorithm>
#include <utility>

namespace qorva::cloud {

void WriteQueue::add(tree::Path path, Start start) {
    writes_.push_back({std::move(path), std::move(start)});
    startReady();
}

void WriteQueue::startReady() {
    // A start may add or release writes, so the search begins anew after each.
    for (auto write = writes_.begin(); write != writes_.end();) {
        const auto overlaps = [&](const Write& earlier) {
            return earlier.path.startsWith(write->path) || write->path.startsWith(earlier.path);
        };
        if (!write->start || std::any_of(writes_.begin(), write, overlaps)) {
            ++write;
            continue;
        }
        std::exchange(write->start, nullptr)([this, write] {
            writes_.erase(write);
            startReady();
        });
        write = writes_.begin();
    }
}

}  // namespace qorva::cloud
