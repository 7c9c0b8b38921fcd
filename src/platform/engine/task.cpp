/*
 * Runs the steps of tasks and stops them, singly or by list. Stopping may happen at any moment,
 * even from inside the step being run, so run() and stop() share stepping_ to keep a closure alive
 * until it has returned.
 */
#include "platform/engine/task.h"

#include <algorithm>
#include <utility>

namespace qorva {

std::optional<double> Task::run() {
    if (stopped_) return std::nullopt;
    stepping_ = true;
    const auto wait = step_(*this);
    stepping_ = false;
    // A wait of 0 still counts as a wait. If the step stopped its own task, the wait is discarded
    // and the stop() below, now outside the step, releases the closure.
    if (wait && !stopped_) return wait;
    stop();
    return std::nullopt;
}

void Task::stop() {
    stopped_ = true;
    // The captures are released only once step_ is empty, since their destructors may stop this task again.
    if (!stepping_) Step().swap(step_);
}

void TaskHandle::stop() const {
    if (const auto task = task_.lock()) task->stop();
}

bool TaskHandle::running() const {
    const auto task = task_.lock();
    return task && task->running();
}

void TaskList::add(const TaskHandle& handle) {
    // Ended tasks are cleared out only when the vector is full, which keeps adding cheap. Until
    // then they stay listed, so count() and has() must check running().
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const auto& task) { return !task->running(); });
    if (auto task = handle.task_.lock()) tasks_.push_back(std::move(task));
}

void TaskList::stop(std::string_view name) {
    // The matches are copied first, because stopping a task destroys its captures, and their
    // destructors may change tasks_.
    std::vector<std::shared_ptr<Task>> named;
    std::ranges::copy_if(tasks_, std::back_inserter(named), [&](const auto& task) { return task->name() == name; });
    for (const auto& task : named) task->stop();
}

void TaskList::stopAll() {
    // The list is emptied before the first stop, so a task added meanwhile lands in the new list
    // and keeps running.
    for (const auto& task : std::exchange(tasks_, {})) task->stop();
}

int TaskList::count() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return task->running(); }));
}

bool TaskList::has(std::string_view name) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->running() && task->name() == name; });
}

}  // namespace qorva
