/*
 * Turns delayed calls, repeating calls, routines and per-frame updates into Tasks, records each in
 * one of the scope's lists and hands it to the clock. A step answers with its next wait, or with
 * nothing to end its task. The lists are what lets reset() stop everything together.
 */
#include "platform/engine/scope.h"

#include <algorithm>

namespace qorva {

TaskHandle Scope::invoke(std::string name, double delay, Call call) {
    return schedule(std::move(name), delay, [call = std::move(call)](Task& task) {
        task.stop();  // A call that is under way is no longer pending.
        call();
        return std::nullopt;
    });
}

TaskHandle Scope::invokeRepeating(std::string name, double delay, double period, Call call) {
    // Counting from the planned moment keeps the period from drifting with the frames.
    auto step = [&clock = clock_, base = base_, due = clock_.time(base_) + delay, period,
                 call = std::move(call)](Task&) mutable {
        const double now = clock.time(base);
        // The next moment is counted from the planned one unless that has already passed. With a
        // period of 1, a call due at 2 that runs at 2.25 waits 0.75, until 3; if it runs at 5.5 it
        // waits a full period, and the missed calls are not made up.
        due = due + period > now ? due + period : now + period;
        call();
        return due - now;
    };
    return schedule(std::move(name), delay, std::move(step));
}

TaskHandle Scope::start(Routine routine, RoutineList* list) {
    auto task = std::make_shared<Task>(
        "", [routine = std::make_shared<Routine>(std::move(routine))](Task& self) { return routine->step(self); });
    routines_.add(task);
    if (list) list->add(task);
    // The first step may destroy this scope.
    Clock& clock = clock_;
    const TimeBase base = base_;
    // There is no wait if the routine finished or was stopped in its first step, and then nothing
    // is scheduled.
    if (const auto wait = task->run()) clock.schedule(task, *wait, base);
    return task;
}

TaskHandle Scope::everyFrame(Call update, Phase phase) {
    auto step = [update = std::move(update)](Task&) {
        update();
        return 0.0;
    };
    return everyFrame("", std::move(step), phase);
}

TaskHandle Scope::everyFrame(std::string name, Task::Step step, Phase phase) {
    auto task = std::make_shared<Task>(std::move(name), std::move(step));
    updates_.add(task);
    clock_.everyFrame(task, phase);
    return task;
}

void Scope::reset() {
    // Dropping the old token first expires guarded continuations and scope-bound listeners before
    // any task is stopped.
    alive_ = std::make_shared<char>();
    calls_.stopAll();
    routines_.stopAll();
    updates_.stopAll();
    std::exchange(subscriptions_, {}).clear();
}

TaskHandle Scope::schedule(std::string name, double delay, Task::Step step) {
    auto task = std::make_shared<Task>(std::move(name), std::move(step));
    calls_.add(task);
    clock_.schedule(task, delay, base_);
    return task;
}

}  // namespace qorva
