/*
 * Advances a routine to its next wait, running the innermost awaited routine first; a parent
 * resumes in the same step in which its child ends.
 */
#include "platform/engine/routine.h"

namespace qorva {

std::optional<double> Routine::step(const Task& task) {
    auto& promise = handle_.promise();
    do {
        if (promise.child) {
            if (const auto wait = promise.child->step(task)) return wait;
            promise.child = nullptr;
        }
        // The child may have ended the routine's owner.
        if (!task.running()) return std::nullopt;
        handle_.resume();
        if (handle_.done()) return std::nullopt;
    } while (promise.child);
    return promise.wait;
}

}  // namespace qorva
