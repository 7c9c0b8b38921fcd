/*
 * Narrows the affinity mask of the running process and puts the old one back afterwards. The
 * constructor reads the calling thread's mask, checks the server's share against it, clears that
 * share and applies the rest to each thread listed under /proc/self/task; the destructor applies
 * the mask kept in before_. Since a child inherits the narrowed mask, launcher() has taskset set
 * the server's own.
 */
#include "load/processors.h"

#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qorva::load {
namespace {

cpu_set_t ownSet() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        throw std::system_error(errno, std::generic_category(), "affinity");
    return set;
}

// Threads that started before the split keep their own mask, so each is moved, not only the calling one.
void moveEveryThread(const cpu_set_t& set) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const auto thread = static_cast<pid_t>(std::stol(task.path().filename()));
        // A thread may end between the listing and this call, so ESRCH is passed over.
        if (sched_setaffinity(thread, sizeof set, &set) != 0 && errno != ESRCH) {
            throw std::system_error(errno, std::generic_category(), "affinity");
        }
    }
}

}  // namespace

std::vector<int> usableProcessors() {
    const cpu_set_t set = ownSet();
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &set)) processors.push_back(processor);
    }
    return processors;
}

ProcessorSplit::ProcessorSplit(std::size_t serverProcessors)
    : serverProcessors_(serverProcessors), load_(ownSet()), before_(load_) {
    const std::vector<int> usable = usableProcessors();
    // The list ascends without duplicates, so processors 0 to count-1 are all in it exactly when
    // entry count-1 equals count-1: for 2 out of {0, 2, 3}, entry 1 is 2 and the split is refused.
    // The size tests come first and keep the index in range.
    if (serverProcessors == 0 || serverProcessors >= usable.size() ||
        usable[serverProcessors - 1] != static_cast<int>(serverProcessors) - 1) {
        throw std::runtime_error("the server's " + std::to_string(serverProcessors) +
                                 " processors, from 0 on, must be usable and leave the load at least one of the " +
                                 std::to_string(usable.size()) + " usable here");
    }
    for (std::size_t processor = 0; processor < serverProcessors; ++processor) CPU_CLR(processor, &load_);
    moveEveryThread(load_);
}

ProcessorSplit::~ProcessorSplit() {
    try {
        moveEveryThread(before_);
    } catch (const std::exception&) {  // A destructor may not throw; the process only runs slower.
    }
}

std::vector<std::string> ProcessorSplit::launcher() const {
    return {"taskset", "-c", "0-" + std::to_string(serverProcessors_ - 1)};
}

}  // namespace qorva::load
