/*
 * Moves the game and real timelines forward and runs each frame's tasks in a fixed order.
 * advance() first notes how many tasks each pass holds and the next order number; these two marks
 * hold back work that is added during the frame.
 */
#include "platform/engine/clock.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace qorva {

void Clock::advance(double seconds) {
    ++frame_;
    // The names must follow the order of TimeBase, whose values index lines_ elsewhere.
    auto& [game, real] = lines_;
    game.delta = seconds * timeScale_;
    real.delta = seconds;
    for (auto& line : lines_) line.now += line.delta;
    for (auto& pass : passes_) pass.admitted = pass.tasks.size();
    const auto scheduledBefore = order_;

    runPass(Phase::Pump);
    runDue(real, scheduledBefore);
    runDue(game, scheduledBefore);
    runPass(Phase::Update);
    runPass(Phase::Tween);
    runPass(Phase::LateUpdate);
}

std::int64_t Clock::unixMillis() const {
    return std::llround(startMillis_ + time(TimeBase::Real) * 1000);
}

int Clock::utcOffsetMinutes() const {
    return utcOffset_ ? *utcOffset_ : QDateTime::fromMSecsSinceEpoch(unixMillis()).offsetFromUtc() / 60;
}

void Clock::setUnixMillis(std::int64_t now) {
    // Only the start moves, so no waiting task shifts. After 10 s of real time, setting 50000
    // stores 40000, and unixMillis() gives 50000 again.
    startMillis_ = static_cast<double>(now) - time(TimeBase::Real) * 1000;
}

void Clock::schedule(std::shared_ptr<Task> task, double delay, TimeBase base) {
    auto& line = lines_[static_cast<int>(base)];
    line.waiting.push({line.now + std::max(delay, 0.0), order_++, std::move(task)});
}

void Clock::everyFrame(std::shared_ptr<Task> task, Phase phase) {
    passes_[static_cast<int>(phase)].tasks.push_back(std::move(task));
}

void Clock::runDue(Timeline& line, std::uint64_t scheduledBefore) {
    std::vector<Due> nextFrame;
    while (!line.waiting.empty() && line.waiting.top().time <= line.now + kTimeTolerance) {
        Due due = line.waiting.top();
        line.waiting.pop();
        // Set aside until the loop is over: pushed back at once, it would come to the top again
        // and the loop would not end.
        if (due.order >= scheduledBefore) {
            nextFrame.push_back(std::move(due));
        } else if (const auto wait = due.task->run()) {
            // The wait counts from this frame's time and not from the moment that was due, so a
            // long frame causes no burst of repeats. The fresh order number makes even a wait of 0
            // last until the next frame.
            line.waiting.push({line.now + std::max(*wait, 0.0), order_++, std::move(due.task)});
        }
    }
    for (auto& due : nextFrame) line.waiting.push(std::move(due));
}

void Clock::runPass(Phase phase) {
    auto& [tasks, admitted] = passes_[static_cast<int>(phase)];
    // By index: a task may add others. Those wait for the next frame, and nothing is removed before the end.
    for (std::size_t i = 0; i < admitted; ++i) tasks[i]->run();
    std::erase_if(tasks, [](const auto& task) { return !task->running(); });
}

}  // namespace qorva
