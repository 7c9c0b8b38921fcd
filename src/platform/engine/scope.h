#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/routine.h"
#include "platform/engine/subscription.h"

namespace qorva {

// Expires when a Scope ends.
using Lifetime = std::weak_ptr<const void>;

// Owns whatever an object started: calls, routines, tweens, updates, listeners and continuations all end with
// it. An object that waits for anything has a Scope as a member, and may be destroyed from inside any of them.
class Scope {
public:
    using Call = std::function<void()>;

    explicit Scope(Clock& clock, TimeBase base = TimeBase::Game) : clock_(clock), base_(base) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { alive_.reset(); }

    // Named calls. The name is only a handle to cancel by; several calls may share one.
    TaskHandle invoke(std::string name, double delay, Call call);
    TaskHandle invokeRepeating(std::string name, double delay, double period, Call call);
    void cancelInvoke(std::string_view name) { calls_.stop(name); }
    void cancelAllInvokes() { calls_.stopAll(); }
    bool isInvoking(std::string_view name) const { return calls_.has(name); }

    // Runs the routine up to its first wait at once. With a list, it is recorded there before that.
    TaskHandle start(Routine routine, RoutineList* list = nullptr);
    void stopAllRoutines() { routines_.stopAll(); }

    TaskHandle everyFrame(Call update, Phase phase = Phase::Update);
    // Runs `step` in every frame until it answers with nothing.
    TaskHandle everyFrame(std::string name, Task::Step step, Phase phase);

    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    // Wraps a continuation so that it does nothing once this scope has ended.
    template <class F>
    auto guard(F continuation) const {
        return [alive = lifetime(), continuation = std::move(continuation)](auto&&... arguments) mutable {
            if (!alive.expired()) continuation(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Ends everything started so far, as the destructor would, and leaves the scope ready for more.
    void reset();

    Lifetime lifetime() const { return alive_; }
    Clock& clock() const { return clock_; }
    double deltaTime() const { return clock_.deltaTime(base_); }
    TimeBase timeBase() const { return base_; }

private:
    TaskHandle schedule(std::string name, double delay, Task::Step step);

    Clock& clock_;
    TimeBase base_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
    TaskList calls_;
    TaskList routines_;
    TaskList updates_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace qorva
