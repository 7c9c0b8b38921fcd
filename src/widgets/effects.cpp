/*
 * Puts animations on scene objects. The pulses, the spin and the ring each give a tween its range
 * and timing, and the tween then changes the object on later frames; the blink runs a task of its
 * own every frame but is added to the object's tweens, so forceStop ends it too. The callbacks
 * hold references to their objects and must not run after those are gone.
 */
#include "widgets/effects.h"

#include <QMatrix4x4>
#include <numbers>

#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace qorva::effects {
namespace {

const Log kLog("qorva.effects");

// A turn about the vertical axis, seen from the front, only narrows the object.
class VerticalTurn : public QQuickTransform {
public:
    explicit VerticalTurn(QQuickItem& item) : QQuickTransform(&item), item_(item) { appendToItem(&item); }

    void setAngle(double degrees) {
        angle_ = degrees;
        update();
    }

    // Matrix calls take effect on a point in reverse order: the middle moves to 0, the width
    // shrinks, the middle moves back. At 60 degrees the cosine is 0.5, so an item 200 wide has its
    // left edge go from 0 to -100, -50 and then 50, and its right edge end at 150. Past 90 degrees
    // the factor is negative and the item appears mirrored.
    void applyTo(QMatrix4x4* matrix) const override {
        const auto axis = static_cast<float>(item_.width() / 2);
        matrix->translate(axis, 0);
        matrix->scale(static_cast<float>(std::cos(angle_ * std::numbers::pi / 180)), 1);
        matrix->translate(-axis, 0);
    }

private:
    const QQuickItem& item_;
    double angle_ = 0;
};

}  // namespace

void pulse(Scope& scope, SceneObject& object, double factor, double time) {
    tween::scaleTo(scope, object, object.scale() * factor,
                   {.time = time, .loop = tween::Loop::PingPong, .name = "scaling"});
}

void AnimateButtonslogo(Scope& scope, SceneObject& object) {
    // The target comes from the scale at the moment of the call, so a pulse begun in the middle of
    // another would shrink from an already reduced size.
    if (object.tweens().count() == 0) pulse(scope, object, 0.97, 1);
}

void AnimateDialoguesLogo(Scope& scope, SceneObject& object) {
    pulse(scope, object, 0.97, 2);
}

void animategoldendgame(Scope& scope, SceneObject& object) {
    pulse(scope, object, 0.9, 0.6);
}

void forceStop(SceneObject& object) {
    object.tweens().stopAll();
}

void Rotate(Scope& scope, SceneObject& object) {
    auto* turn = new VerticalTurn(object);  // owned by the object
    const auto spin = [turn, &object](double angle) {
        // The tween's angle runs on while the object is inactive, so the spin resumes at the
        // current angle and not where it was left.
        if (object.activeInHierarchy()) turn->setAngle(angle);
    };
    tween::value(scope, object, 0, 360, spin, {.speed = 100, .loop = tween::Loop::Repeat});
}

void fadeinouttaptoplay(Scope& scope, SceneObject& object) {
    constexpr double va = 0.5;
    // The direction is kept between frames and changes only at the ends. From full opacity it
    // becomes -0.5, and a frame of 0.02 s then takes off 0.5 * 0.02 * 2 = 0.02. The comparisons
    // allow for a step that passes an end.
    object.tweens().add(scope.everyFrame([&scope, &object, taptoplayprogress = 0.0]() mutable {
        if (object.opacity() >= 1) taptoplayprogress = -va;
        if (object.opacity() <= 0) taptoplayprogress = va;
        object.setOpacity(object.opacity() + taptoplayprogress * scope.deltaTime() * 2);
    }));
}

void CiclularProgress(Scope& scope, Ring& ring, int timeToComplete) {
    const auto reveal = [&ring](double cutoff) {
        kLog.info(cutoff);
        ring.setFill(cutoff);
    };
    tween::value(scope, ring, 0, 1, reveal, {.time = static_cast<double>(timeToComplete)});
}

void adjustfontproblemstartup(SceneObject& label, const std::string& name) {
    label.setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890");
    label.setText(name);
}

void MakeA3DObjectDraggable(Scope& scope, SceneObject& object) {
    object.setPointerRole(SceneObject::PointerRole::Drag);
    object.dragMoved.connect(scope, [&object](Vec2 pointer) { object.setWorldPosition(pointer); });
}

}  // namespace qorva::effects
