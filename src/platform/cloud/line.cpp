#include "platform/cloud/line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qorva::cloud {
namespace {

constexpr double kAttemptSeconds = 12;
constexpr double kFirstPause = 0.1;
// A player at a table must be back within moments, so the pause stays short for the first minutes of an outage.
constexpr double kEagerPause = 1;
constexpr int kEagerTries = 160;
constexpr double kLongPause = 6;

}  // namespace

Line::Line(Pump& pump, Backend& backend, std::string url, Socket::Events events)
    : pump_(pump),
      backend_(backend),
      url_(std::move(url)),
      events_(std::move(events)),
      scope_(pump.clock(), TimeBase::Real) {}

void Line::start() {
    if (!std::exchange(started_, true)) dial();
}

void Line::stop() {
    started_ = false;
    scope_.cancelAllInvokes();
    attempts_.clear();
    if (std::exchange(open_, nullptr)) events_.closed();
}

void Line::drop() {
    if (!std::exchange(open_, nullptr)) return;
    dialLater();
    events_.closed();
}

void Line::dial() {
    std::erase_if(attempts_, [&](const auto& old) { return pump_.now() - old->startedAt > kAttemptSeconds; });
    const auto attempt = attempts_.emplace_back(std::make_shared<Attempt>(Attempt{pump_.now()}));

    // What an attempt has posted is void once the attempt has been given up.
    const auto post = [this, weak = std::weak_ptr(attempt)](auto handle) {
        pump_.post([weak, handle = std::move(handle)]() mutable {
            if (const auto alive = weak.lock()) handle(alive);
        });
    };
    attempt->socket = backend_.connect(
        url_, {.opened = [this, post] { post([this](const auto& from) { onOpened(from); }); },
               .received =
                   [this, post](std::string text) {
                       post([this, text = std::move(text)](const auto&) mutable { events_.received(std::move(text)); });
                   },
               .closed = [this, post] { post([this](const auto& from) { onClosed(from); }); }});
    dialLater();
}

void Line::dialLater() {
    const double pause = tries_ < kEagerTries ? std::min(std::ldexp(kFirstPause, tries_), kEagerPause) : kLongPause;
    ++tries_;
    // Scattered, so that a server that restarts does not meet all its clients in the same instant.
    const double scatter = 0.5 + static_cast<double>(backend_.randomBits() % 1000) / 2000;
    // An attempt that is under way first gets the time that a handshake ordinarily takes.
    const double handshake = attempts_.empty() ? 0 : 0.75;
    scope_.cancelAllInvokes();
    scope_.invoke("dial", std::max(pause * scatter, handshake), [this] { dial(); });
}

void Line::onOpened(const std::shared_ptr<Attempt>& attempt) {
    open_ = attempt;
    attempts_.clear();
    scope_.cancelAllInvokes();
    events_.opened();
}

void Line::onClosed(const std::shared_ptr<Attempt>& attempt) {
    if (attempt == open_) drop();
    std::erase(attempts_, attempt);
}

}  // namespace qorva::cloud
