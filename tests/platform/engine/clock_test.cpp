/*
 * Moves a clock forward by hand, frame by frame, and records what scopes, routines and signals run
 * and in which order. Nothing happens between calls to advance, so the frame length decides when a
 * due call is noticed. The scope is held by pointer so that a test can end it from inside its own
 * callbacks, after which nothing it started may run.
 */
#include <gmock/gmock.h>

#include "platform/engine/scope.h"
#include "platform/engine/signal.h"

namespace qorva {
namespace {

using testing::ElementsAre;

class ClockTest : public testing::Test {
protected:
    // The frame count is rounded because 0.3 / 0.1 comes out just below 3 in floating point, and
    // cutting it off would lose a frame.
    void run(double length, double frame = 0.1) {
        for (long i = std::lround(length / frame); i > 0; --i) clock.advance(frame);
    }

    // The name is taken by value so that the routine owns it across its waits. Each step is noted
    // before the wait, so the first appears as soon as the routine starts.
    Routine count(std::string name, int steps) {
        for (int i = 1; i <= steps; ++i) {
            seen.push_back(name + std::to_string(i));
            co_await seconds(1);
        }
    }

    Routine nest() {
        co_await count("inner", 2);
        seen.emplace_back("outer");
    }

    // With true it awaits itself with false, so the scope ends from a nested routine. "resumed"
    // must never be noted, since the owner is gone before the last wait is over.
    Routine endOwner(bool inChild) {
        co_await nextFrame();
        if (inChild) {
            co_await endOwner(false);
        } else {
            scope.reset();
            co_await nextFrame();
        }
        seen.emplace_back("resumed");
    }

    Clock clock{1000};
    std::unique_ptr<Scope> scope = std::make_unique<Scope>(clock);
    std::vector<std::string> seen;
};

TEST_F(ClockTest, CallsRunInTheOrderTheyAreDueAndAreCancelledByName) {
    scope->invoke("late", 0.3, [&] { seen.emplace_back("late"); });
    scope->invoke("gone", 0.1, [&] { seen.emplace_back("gone"); });
    scope->invoke("gone", 0.2, [&] { seen.emplace_back("gone"); });
    scope->invoke("early", 0.2, [&] { seen.emplace_back(scope->isInvoking("early") ? "still pending" : "early"); });
    scope->cancelInvoke("gone");
    // One long frame covers every due time, so the order comes from the delays and not from the
    // frames or the order of registration.
    clock.advance(1);
    EXPECT_THAT(seen, ElementsAre("early", "late"));
}

TEST_F(ClockTest, ACallWithNoDelayWaitsForTheNextFrame) {
    int calls = 0;
    // Each call asks for itself again with no delay. It must wait for the next frame, giving 3
    // calls in 3 frames; run in the same frame, it would never end.
    std::function<void()> again = [&] {
        ++calls;
        scope->invoke("again", 0, again);
    };
    scope->invoke("again", 0, again);
    run(0.3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ClockTest, ARepeatingCallDoesNotDriftOverAnHour) {
    int calls = 0;
    scope->invokeRepeating("tick", 0.5, 1, [&] { ++calls; });
    // That is 200,000 frames of a length that does not divide a second. Calls fall due at 0.5, 1.5
    // and so on up to 3599.5, which makes 3600.
    run(3600, 0.018);
    EXPECT_EQ(calls, 3600);
    EXPECT_EQ(clock.unixMillis(), 1000 + 3'600'000);
}

TEST_F(ClockTest, TheTimeScaleHoldsGameTimeOnly) {
    Scope real(clock, TimeBase::Real);
    scope->invoke("", 1, [&] { seen.emplace_back("game"); });
    real.invoke("", 2, [&] { seen.emplace_back("real"); });
    clock.setTimeScale(0);
    run(5);
    clock.setTimeScale(1);
    run(1);
    EXPECT_THAT(seen, ElementsAre("real", "game"));
}

TEST_F(ClockTest, RoutinesStartAtOnceNestAndStopTogether) {
    RoutineList list;
    scope->start(count("a", 9), &list);
    scope->start(count("b", 9), &list);
    scope->start(nest());
    EXPECT_THAT(seen, ElementsAre("a1", "b1", "inner1"));
    // Only the two routines started with the list stop; the nested one was started without it and
    // finishes.
    list.stopAll();
    run(5);
    EXPECT_THAT(seen, ElementsAre("a1", "b1", "inner1", "inner2", "outer"));
}

TEST_F(ClockTest, AnOwnerMayEndFromInsideWhatItStarted) {
    // Reads its own capture after ending the scope, so the running callback has to outlive the
    // scope that held it.
    const auto endAndRead = [&, captured = std::string(64, 'x')] {
        scope.reset();
        EXPECT_EQ(captured.size(), 64U);
    };
    const std::function<void()> ways[] = {
        [&] { scope->invoke("", 0.1, endAndRead); }, [&] { scope->invokeRepeating("", 0.1, 0.1, endAndRead); },
        [&] { scope->everyFrame(endAndRead); },      [&] { scope->start(endOwner(false)); },
        [&] { scope->start(endOwner(true)); },
    };
    for (const auto& start : ways) {
        scope = std::make_unique<Scope>(clock);
        start();
        scope->invoke("", 0.5, [&] { seen.emplace_back("outlived"); });
        const auto continuation = scope->guard([&] { seen.emplace_back("continued"); });
        run(1);
        EXPECT_EQ(scope, nullptr);
        // Called after the scope has ended, the guarded function must do nothing.
        std::function<void()>{continuation}();
    }
    EXPECT_THAT(seen, ElementsAre());
}

TEST_F(ClockTest, AListenerMayDropAnotherOrDestroyTheSender) {
    auto signal = std::make_unique<Signal<int>>();
    Subscription second;
    const Subscription first = signal->connect([&](int) {
        second.reset();
        signal.reset();
    });
    second = signal->connect([&](int) { seen.emplace_back("dropped"); });
    // The third listener still gets the 7, although the first destroys the signal in the middle of
    // the emit.
    signal->connect(*scope, [&](int value) { seen.push_back(std::to_string(value)); });
    signal->emit(7);
    EXPECT_THAT(seen, ElementsAre("7"));
}

}  // namespace
}  // namespace qorva
