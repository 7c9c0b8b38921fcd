#pragma once

#include <coroutine>
#include <optional>
#include <utility>

#include "platform/engine/task.h"

namespace qorva {

// A step-wise routine: a coroutine that waits on the device's clock. It does nothing until a Scope starts it.
//
//     Routine Dealer::deal(int cards) {
//         for (int i = 0; i < cards; ++i) { sendCard(i); co_await seconds(0.05); }
//         co_await arrange();  // another Routine
//     }
//
// Write routines as member functions that take their arguments by value: neither a lambda's captures nor a
// reference to a temporary survives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double wait = 0;
        Routine* child = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs to the next wait and answers with its length, or with nothing at the routine's end.
    std::optional<double> step(const Task& task);

    bool await_ready() const { return false; }
    void await_suspend(Handle parent) { parent.promise().child = this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct [[nodiscard]] Wait {
    double seconds;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = seconds; }
    void await_resume() const {}
};

inline Wait seconds(double length) {
    return {length};
}

inline Wait nextFrame() {
    return {0};
}

// Routines that may be superseded are recorded in a list and stopped together.
using RoutineList = TaskList;

}  // namespace qorva
