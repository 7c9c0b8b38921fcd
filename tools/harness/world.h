#pragma once

#include <deque>
#include <functional>

#include "harness/phone.h"
#include "harness/server.h"

namespace qorva::sim {

// Any number of phones and their server in one process, on a virtual clock. The same seed and the same presses give the
// same run.
class World {
public:
    // 2026-01-05, a Monday, at noon UTC.
    static constexpr std::int64_t kStartMillis = 1'767'614'400'000;

    explicit World(std::uint64_t seed = 1, double frameSeconds = 1.0 / 30);
    ~World();

    Phone& addPhone(Settings settings = {});
    std::deque<Phone>& phones() { return phones_; }
    Server& server() { return server_; }

    // One frame of the server and of every running phone.
    void step();
    void run(double seconds);
    // Runs until the condition holds; false if it does not within `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, double limit = 60);

    // The true time, and what happens outside the phones.
    Clock& clock() { return clock_; }
    double now() const { return clock_.time(); }
    Random& random() { return random_; }

private:
    double frameSeconds_;
    Clock clock_{kStartMillis};
    Random random_;
    Server server_;
    std::deque<Phone> phones_;
};

}  // namespace qorva::sim
