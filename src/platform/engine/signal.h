#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/scope.h"
#include "platform/engine/subscription.h"

namespace qorva {

// An event with any number of listeners. A listener may connect, disconnect or destroy the sender.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Listens for as long as the scope lives.
    void connect(const Scope& scope, Listener listener) { add(scope.lifetime(), std::move(listener)); }

    // Listens for as long as the subscription is kept.
    Subscription connect(Listener listener) {
        auto alive = std::make_shared<char>();
        add(alive, std::move(listener));
        return Subscription([alive] {});
    }

    void emit(Args... arguments) const {
        for (const auto& slot : std::vector(slots_)) {
            if (!slot->lifetime.expired()) slot->listener(arguments...);
        }
    }

    bool hasListeners() const {
        for (const auto& slot : slots_) {
            if (!slot->lifetime.expired()) return true;
        }
        return false;
    }

private:
    struct Slot {
        Lifetime lifetime;
        Listener listener;
    };

    void add(Lifetime lifetime, Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot->lifetime.expired(); });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(lifetime), std::move(listener)}));
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace qorva
