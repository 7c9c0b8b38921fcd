// Calls a function at an interval for as long as it exists.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <memory>

namespace qorva::server {

// Calls the function from a timer that rearms itself, first after one whole interval. The pending
// wait holds the shared state only weakly, so destroying the Ticker ends the chain.
class Ticker {
public:
    Ticker(boost::asio::io_context& io, std::chrono::milliseconds interval, std::function<void()> tick)
        : state_(std::make_shared<State>(State{boost::asio::steady_timer(io), interval, std::move(tick)})) {
        wait(state_);
    }

private:
    struct State {
        boost::asio::steady_timer timer;
        std::chrono::milliseconds interval;
        std::function<void()> tick;
    };

    static void wait(const std::shared_ptr<State>& state) {
        state->timer.expires_after(state->interval);
        state->timer.async_wait([weak = std::weak_ptr(state)](boost::system::error_code) {
            if (const auto alive = weak.lock()) {
                // Rearming first keeps the tick's own duration out of the interval. `alive` keeps
                // the state valid even if the tick destroys the Ticker.
                wait(alive);
                alive->tick();
            }
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace qorva::server
