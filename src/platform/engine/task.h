#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva {

// One piece of work that the clock comes back to: a delayed call, a routine, a tween or a per-frame update.
class Task {
public:
    // Does the next bit of the work and answers with the seconds until the one after, or nothing when finished.
    using Step = std::function<std::optional<double>(Task&)>;

    Task(std::string name, Step step) : name_(std::move(name)), step_(std::move(step)) {}

    std::optional<double> run();
    // Safe from inside the task's own step: what the step captured lives until it returns.
    void stop();

    bool running() const { return !stopped_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    Step step_;
    bool stopped_ = false;
    bool stepping_ = false;
};

// Names a task without keeping it alive.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

    void stop() const;
    bool running() const;

private:
    friend class TaskList;
    std::weak_ptr<Task> task_;
};

// Tasks that are stopped together, at the latest when the list ends.
class TaskList {
public:
    TaskList() = default;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList() { stopAll(); }

    void add(const TaskHandle& handle);
    void stop(std::string_view name);
    void stopAll();

    int count() const;
    bool has(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace qorva
