// Keeps a client's writes to one node in the order they were made. A transaction takes several round trips, so a
// later write that touches its node waits for it: leaving a room must not overtake joining it.
#pragma once

#include <functional>
#include <list>

#include "tree/path.h"

namespace qorva::cloud {

class WriteQueue {
public:
    // Starts a write. It calls `release` as soon as later writes may follow, at once or some time after.
    using Start = std::function<void(std::function<void()> release)>;

    void add(tree::Path path, Start start);

private:
    struct Write {
        tree::Path path;
        Start start;  // empty once started
    };

    void startReady();

    std::list<Write> writes_;
};

}  // namespace qorva::cloud
