#pragma once

#include <QEasingCurve>
#include <functional>
#include <string>

#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"

// Tweens. Each belongs both to the scope that started it and to the object it moves, and ends with either; a
// stopped tween sends no further update and no completion. Stop and count them with SceneObject::tweens().
//
//     tween::moveTo(scope_, card, slot, {.time = 0.3, .ease = QEasingCurve::OutBack, .onComplete = [this] { … }});
//
// A "to" tween starts from where the object is once the delay has passed.
namespace qorva::tween {

enum class Loop { Once, Repeat, PingPong };

struct Options {
    double time = 1;
    // When above 0 it replaces `time`: the distance that is covered in a second.
    double speed = 0;
    double delay = 0;
    QEasingCurve::Type ease = QEasingCurve::Linear;
    Loop loop = Loop::Once;
    std::string name;
    std::function<void()> onStart;
    // At the end; for a looping tween, at the end of every pass.
    std::function<void()> onComplete;
};

// Calls `onUpdate` in every frame with a number on its way from `from` to `to`, the last time with `to` itself.
TaskHandle value(Scope& scope, SceneObject& object, double from, double to, std::function<void(double)> onUpdate,
                 Options options);

TaskHandle moveTo(Scope& scope, SceneObject& object, Vec2 worldPosition, Options options);
// Follows the holder on the way, and pins the object to it on arrival.
TaskHandle moveTo(Scope& scope, SceneObject& object, SceneObject& holder, Options options);
TaskHandle scaleTo(Scope& scope, SceneObject& object, double scale, Options options);
// In degrees, clockwise.
TaskHandle rotateTo(Scope& scope, SceneObject& object, double rotation, Options options);
TaskHandle tintTo(Scope& scope, SceneObject& object, QColor tint, Options options);
// The opacity of the object and of all inside it.
TaskHandle fadeTo(Scope& scope, SceneObject& object, double opacity, Options options);
// Jolts the object by up to `amount` world units, less and less, and leaves it where it was.
TaskHandle shake(Scope& scope, SceneObject& object, Vec2 amount, Random& random, Options options);

}  // namespace qorva::tween
