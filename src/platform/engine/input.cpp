/*
 * Turns points and keys into taps, slides and drags on scene objects. A press records what it
 * grabbed and whether it slides; moves and the update of each frame then decide which object is
 * held, and the release taps the one held last. The simulated tap and drag find a reachable point
 * with the same hit test and then go through the same press, move and release. Signals may run
 * listeners that delete objects, so the objects are kept in QPointers and checked again after a
 * signal.
 */
#include "platform/engine/input.h"

#include <cmath>

#include "platform/engine/stage.h"
#include "platform/engine/text_input.h"

namespace qorva {
namespace {

using Role = SceneObject::PointerRole;

constexpr double kDragThreshold = 0.12;  // world units

// Searches depth first from the top: children before their parent, higher z before lower. Among
// equal z the later sibling lies on top, which is why the sort must be stable.
SceneObject* uppermost(QQuickItem& item, QPointF windowPoint) {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    const auto inside = [&] { return item.contains(item.mapFromScene(windowPoint)); };
    // A clipping item shows nothing of its children outside itself, so they cannot be hit there
    // either.
    if (item.clip() && !inside()) return nullptr;

    auto children = item.childItems();
    const auto lower = [](auto* a, auto* b) { return a->z() < b->z(); };
    if (!std::ranges::is_sorted(std::as_const(children), lower)) std::ranges::stable_sort(children, lower);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (auto* hit = uppermost(**child, windowPoint)) return hit;
    }
    if (item.acceptedMouseButtons() == Qt::NoButton) return nullptr;
    auto* object = qobject_cast<SceneObject*>(&item);
    return object && inside() ? object : nullptr;
}

// A Block object stops the pointer but does not answer it, so it can be hit and still never be
// tapped.
bool answers(const SceneObject& object) {
    return object.pointerRole() != Role::None && object.pointerRole() != Role::Block && object.activeInHierarchy() &&
           object.interactableInHierarchy();
}

}  // namespace

bool Input::keyDown(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

TextInput* Input::editing() const {
    // A field that was switched off while editing no longer takes the keys.
    return editing_ && editing_->activeInHierarchy() ? static_cast<TextInput*>(editing_.data()) : nullptr;
}

SceneObject* Input::objectAt(Vec2 point) const {
    // The stage takes the presses that nothing else takes, but it is nothing to press itself.
    SceneObject* hit = uppermost(stage_.root(), stage_.toWindow(point));
    return hit == &stage_.root() ? nullptr : hit;
}

std::optional<Vec2> Input::reach(const SceneObject& object) const {
    if (!answers(object)) return std::nullopt;
    stage_.settleLayout();
    return reachSettled(object);
}

std::optional<Vec2> Input::reachSettled(const SceneObject& object) const {
    // World coordinates have their origin in the middle of the window, so half its size is the
    // farthest visible point.
    const Vec2 corner = stage_.worldSize() * 0.5;
    // The middle first, then the edges: a card in a fan shows only one of them.
    for (const double down : {0.5, 0.15, 0.85}) {
        for (const double across : {0.5, 0.1, 0.9}) {
            const Vec2 point = stage_.toWorld(object.mapToScene({object.width() * across, object.height() * down}));
            const bool inWindow = std::abs(point.x) <= corner.x && std::abs(point.y) <= corner.y;
            if (inWindow && objectAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

// The layout is settled once here, and reachSettled() spares doing it again for each object.
std::vector<SceneObject*> Input::pressable() const {
    stage_.settleLayout();
    auto objects = stage_.root().subtree();
    std::erase_if(objects,
                  [&](auto* each) { return !answers(*each) || !each->tapped.hasListeners() || !reachSettled(*each); });
    return objects;
}

bool Input::tap(SceneObject& object) {
    const auto point = reach(object);
    if (!point) return false;
    press(object, *point);
    release(*point);
    return true;
}

bool Input::drag(SceneObject& object, Vec2 to) {
    const auto from = reach(object);
    if (!from) return false;
    press(object, *from);
    // The stop halfway gives listeners a path and not just a jump. A target within the drag
    // threshold starts no drag, and the release can then still be a tap.
    move((*from + to) * 0.5);
    move(to);
    release(to);
    return true;
}

void Input::press(SceneObject& object, Vec2 point) {
    cancel();
    pressedAt_ = point_ = point;
    // With nothing grabbed, the moves that follow are ignored and the release taps nothing.
    if (object.pointerRole() == Role::Block) return;
    // A press slides unless it took a button or something to drag: it holds on even where nothing answers, as on the
    // felt, since the finger may come onto a card that does, or the one beneath it may come to answer.
    const bool takes = answers(object) && object.pointerRole() != Role::Slide;
    sliding_ = !takes;
    grabbed_ = &object;
    hold(heldAt(point));
}

void Input::move(Vec2 point) {
    if (!grabbed_) return;
    point_ = point;
    if (sliding_) {
        hold(slideTarget(point));
    } else if (dragging_) {
        grabbed_->dragMoved.emit(point);
    } else if (grabbed_->pointerRole() == Role::Drag && (point - pressedAt_).length() > kDragThreshold) {
        dragging_ = true;
        // Letting go of the held object keeps the release from tapping what was dragged. Its
        // listeners may delete the grabbed object, hence the check before each signal.
        hold(nullptr);
        if (grabbed_) grabbed_->dragBegan.emit(pressedAt_);
        if (grabbed_) grabbed_->dragMoved.emit(point);
    } else {
        hold(heldAt(point));
    }
}

void Input::update() {
    // An object to drag is left out: during a drag nothing may be held, and heldAt() would hold it
    // again.
    if (grabbed_ && (sliding_ || grabbed_->pointerRole() == Role::Button)) hold(heldAt(point_));
}

void Input::release(Vec2 point) {
    if (point != point_) move(point);
    // Noted before cancel() clears it. The tap comes last, when the press is over, so its listener
    // may start another one.
    const QPointer<SceneObject> target = held_;
    cancel();
    if (target && answers(*target)) target->tapped.emit();
}

void Input::cancel() {
    const QPointer<SceneObject> grabbed = std::exchange(grabbed_, nullptr);
    sliding_ = false;
    hold(nullptr);
    // By now the press is forgotten, so a listener that calls cancel() again ends no second drag.
    if (std::exchange(dragging_, false) && grabbed) grabbed->dragEnded.emit(point_);
}

void Input::pressKey(Key key) {
    if (TextInput* field = editing()) {
        // Other keys are not recorded while a field is edited, so keyDown() does not report
        // typing.
        if (key == Key::Escape) field->setEditing(false);
    } else {
        keys_.push_back(key);
    }
}

void Input::setEditing(TextInput* field) {
    editing_ = field;
}

SceneObject* Input::heldAt(Vec2 point) const {
    if (sliding_) return slideTarget(point);
    if (grabbed_->covers(point)) return grabbed_;
    // A button held and left behind lets the pointer take a card it comes onto, as a press on the felt would.
    return grabbed_->pointerRole() == Role::Button ? slideTarget(point) : nullptr;
}

SceneObject* Input::slideTarget(Vec2 point) const {
    SceneObject* under = objectAt(point);
    return under && under->pointerRole() == Role::Slide && answers(*under) ? under : nullptr;
}

void Input::hold(SceneObject* object) {
    if (held_ == object) return;
    // The new object is stored before the old one is told, and read again afterwards, since a
    // listener may change or delete it.
    if (const QPointer<SceneObject> before = std::exchange(held_, object)) before->setPressed(false);
    if (held_) held_->setPressed(true);
}

}  // namespace qorva
