#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/scene_object.h"

namespace qorva {

// The named animations of one object. A trigger stops the object's tweens and starts the animation of that name.
class Animator {
public:
    explicit Animator(SceneObject& object) : object_(object) {}

    void define(std::string trigger, std::function<void()> animation) {
        animations_[std::move(trigger)] = std::move(animation);
    }

    void setTrigger(const std::string& trigger) {
        state_ = trigger;
        object_.tweens().stopAll();
        animations_.at(trigger)();
    }

    // The last trigger.
    const std::string& state() const { return state_; }

private:
    SceneObject& object_;
    std::map<std::string, std::function<void()>> animations_;
    std::string state_;
};

}  // namespace qorva
