/*
 * Runs a tween as a task that is called in every frame. Each public function wraps its work in a
 * plan, a closure that is run once the delay is over; it reads where the object is then and gives
 * back a Path. Run keeps the time and hands the path a share of the way, and start() enters the
 * task both in the scope and in the object's own list. Most closures hold the object by plain
 * reference, so they rely on that list to stop the task when the object goes.
 */
#include "platform/engine/tween.h"

#include <cmath>

namespace qorva::tween {
namespace {

// What a tween does, worked out when it begins: how far it goes, and how to put the object at a share of the way.
struct Path {
    // Serves only to turn a speed into a time, where its sign is dropped.
    double distance;
    std::function<void(double)> apply;
};

// One tween under way. elapsed_ starts at minus the delay, so the tween begins when it reaches
// zero, and an empty path_.apply means that it has not begun.
class Run {
public:
    Run(const Scope& scope, std::function<Path()> plan, Options options)
        : clock_(scope.clock()),
          base_(scope.timeBase()),
          plan_(std::move(plan)),
          options_(std::move(options)),
          curve_(options_.ease),
          elapsed_(-options_.delay) {}

    // Any callback may stop the task or destroy the object, so the task is asked again after each.
    std::optional<double> operator()(Task& task) {
        elapsed_ += clock_.deltaTime(base_);
        if (elapsed_ < -kTimeTolerance) return 0.0;
        if (!path_.apply && !begin(task)) return std::nullopt;

        // Arrival hands over exactly 1 and not the curve's value, so the last update meets the
        // target. A time of 0 counts as arrived at once, which keeps it out of the division.
        const bool arrived = elapsed_ >= options_.time - kTimeTolerance;
        const double share = arrived ? 1 : curve_.valueForProgress(elapsed_ / options_.time);
        path_.apply(backwards_ ? 1 - share : share);
        if (!arrived || !task.running()) return 0.0;

        // The state is settled before onComplete, so the callback finds a Once tween already
        // stopped.
        if (options_.loop == Loop::Once) task.stop();
        if (options_.loop == Loop::PingPong) backwards_ = !backwards_;
        // The time past the end goes into the next pass, so loops do not drift: 0.35 of 0.3
        // seconds starts the next at 0.05. An arrival just short of the end is first raised to it;
        // otherwise fmod would keep nearly the whole pass and complete again in the next frame.
        elapsed_ = options_.time > 0 ? std::fmod(std::max(elapsed_, options_.time), options_.time) : 0;
        if (options_.onComplete) options_.onComplete();
        return 0.0;
    }

private:
    // onStart comes first, so the plan measures from wherever the callback leaves the object. If
    // it stopped the task, the plan is not run, as the object may be gone.
    bool begin(const Task& task) {
        if (options_.onStart) options_.onStart();
        if (!task.running()) return false;
        path_ = plan_();
        // A distance of 6 at speed 3 takes 2 seconds; a distance of 0 arrives in this same frame.
        if (options_.speed > 0) options_.time = std::abs(path_.distance) / options_.speed;
        return true;
    }

    const Clock& clock_;
    TimeBase base_;
    std::function<Path()> plan_;
    Options options_;
    QEasingCurve curve_;
    double elapsed_;
    Path path_{};
    bool backwards_ = false;
};

TaskHandle start(Scope& scope, SceneObject& object, std::function<Path()> plan, Options options) {
    // Copied out beforehand, because the call below also moves the options away and its arguments
    // have no fixed order of evaluation.
    std::string name = options.name;
    TaskHandle task = scope.everyFrame(std::move(name), Run(scope, std::move(plan), std::move(options)), Phase::Tween);
    object.tweens().add(task);
    return task;
}

TaskHandle propertyTo(Scope& scope, SceneObject& object, qreal (QQuickItem::*get)() const,
                      void (QQuickItem::*set)(qreal), double to, Options options) {
    const auto plan = [&object, get, set, to] {
        const double from = (object.*get)();
        return Path{to - from, [&object, set, from, to](double share) { (object.*set)(std::lerp(from, to, share)); }};
    };
    return start(scope, object, plan, std::move(options));
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

// The object itself is not changed: it lends its list of tweens, so that the updates end with it.
TaskHandle value(Scope& scope, SceneObject& object, double from, double to, std::function<void(double)> onUpdate,
                 Options options) {
    const auto plan = [from, to, onUpdate = std::move(onUpdate)] {
        return Path{to - from, [from, to, onUpdate](double share) { onUpdate(std::lerp(from, to, share)); }};
    };
    return start(scope, object, plan, std::move(options));
}

TaskHandle moveTo(Scope& scope, SceneObject& object, Vec2 worldPosition, Options options) {
    const auto plan = [&object, to = worldPosition] {
        const Vec2 from = object.worldPosition();
        return Path{(to - from).length(),
                    [&object, from, to](double share) { object.setWorldPosition(between(from, to, share)); }};
    };
    return start(scope, object, plan, std::move(options));
}

TaskHandle moveTo(Scope& scope, SceneObject& object, SceneObject& holder, Options options) {
    // The holder may be destroyed on the way. The object then stays where it was last put, while
    // the tween runs on to its completion.
    const auto plan = [&object, holder = QPointer(&holder)] {
        const Vec2 from = object.worldPosition();
        const auto apply = [&object, holder, from](double share) {
            if (!holder) return;
            if (share == 1) return object.pinTo(*holder);
            object.setWorldPosition(between(from, holder->worldPosition(), share));
        };
        // Measured once, so with a speed the duration stays the same even if the holder moves on.
        return Path{holder ? (holder->worldPosition() - from).length() : 0, apply};
    };
    return start(scope, object, plan, std::move(options));
}

TaskHandle scaleTo(Scope& scope, SceneObject& object, double scale, Options options) {
    return propertyTo(scope, object, &QQuickItem::scale, &QQuickItem::setScale, scale, std::move(options));
}

TaskHandle rotateTo(Scope& scope, SceneObject& object, double rotation, Options options) {
    return propertyTo(scope, object, &QQuickItem::rotation, &QQuickItem::setRotation, rotation, std::move(options));
}

TaskHandle fadeTo(Scope& scope, SceneObject& object, double opacity, Options options) {
    return propertyTo(scope, object, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, std::move(options));
}

TaskHandle tintTo(Scope& scope, SceneObject& object, QColor tint, Options options) {
    const auto plan = [&object, to = tint] {
        const auto apply = [&object, from = object.tint(), to](double share) {
            // Curves such as OutBack go past 1, so the channels are held within the range of a
            // colour.
            const auto mix = [&](float a, float b) { return std::clamp(std::lerp(a, b, float(share)), 0.F, 1.F); };
            object.setTint(share == 1
                               ? to
                               : QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                                  mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF())));
        };
        // A colour has no length to cover: the distance is 1, so a speed of 2 takes half a second.
        return Path{1, apply};
    };
    return start(scope, object, plan, std::move(options));
}

TaskHandle shake(Scope& scope, SceneObject& object, Vec2 amount, Random& random, Options options) {
    // A generator of its own, so that the number of frames does not change what the game draws next.
    const auto plan = [&object, amount, seed = random()] {
        auto apply = [&object, amount, rest = object.position(), jolts = std::minstd_rand(seed)](double share) mutable {
            std::uniform_real_distribution<double> side(-1, 1);
            const QPointF jolt{amount.x * side(jolts), amount.y * side(jolts)};
            // The jolt fades with the share and is nothing at 1, which puts the object back at
            // rest. With a linear ease, an amount of 0.5 units reaches up to 54 pixels at first
            // and 27 half-way.
            object.setPosition(rest + jolt * (kPixelsPerUnit * (1 - share)));
        };
        return Path{amount.length(), apply};
    };
    return start(scope, object, plan, std::move(options));
}

}  // namespace qorva::tween
