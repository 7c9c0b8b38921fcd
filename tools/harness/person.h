#pragma once

#include <functional>
#include <vector>

#include "harness/world.h"

namespace qorva::sim {

// Plays at a phone's table as somebody might who knows nothing of the game: looks at the screen every so often,
// presses a bid, a suit or a card that is enabled and in sight, at random, and now and then lets the time run out.
class Person {
public:
    struct Habits {
        // The chance of dozing off when there is something to press.
        double dozes = 0.03;
        // The longest wait, in seconds, between two looks at the screen.
        double slowest = 2;
    };

    Person(World& world, Phone& phone, Habits habits);
    Person(World& world, Phone& phone) : Person(world, phone, Habits()) {}
    // At a device that runs by itself, outside any World.
    Person(Device& device, Habits habits);

private:
    Routine play();
    std::vector<SceneObject*> choices();
    void press(const std::vector<SceneObject*>& choices);

    // Null while the app is not running.
    std::function<Device*()> device_;
    Habits habits_;
    Random random_;
    Scope scope_;
};

}  // namespace qorva::sim
