/*
 * Gives the items of a scene names, state, world positions and pointer handling. Lookups walk the
 * item tree, passing through plain items to the scene objects among them. Mouse events are turned
 * into world points and passed to the stage's input, which calls back through setPressed() and the
 * signals. The stage is found through the parents and then remembered.
 */
#include "platform/engine/scene_object.h"

#include <QCursor>

#include "platform/engine/stage.h"

namespace qorva {
namespace {

// Parents come before their children. A shallow search passes through plain items but stops at
// each scene object it finds.
void collect(const QQuickItem& item, bool deep, std::vector<SceneObject*>& found) {
    for (QQuickItem* child : item.childItems()) {
        auto* object = qobject_cast<SceneObject*>(child);
        if (object) found.push_back(object);
        if (deep || !object) collect(*child, deep, found);
    }
}

QPointF middleOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

}  // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    name_ = std::move(name);
    setObjectName(QString::fromStdString(name_));
}

void SceneObject::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    setVisible(active);
    Q_EMIT activeChanged();
}

void SceneObject::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) Q_EMIT interactableChanged();
}

// One ancestor that is switched off is enough to switch off everything below it.
bool SceneObject::interactableInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parentObject()) {
        if (!object->interactable_) return false;
    }
    return true;
}

void SceneObject::setTint(const QColor& tint) {
    if (std::exchange(tint_, tint) != tint) Q_EMIT tintChanged();
}

void SceneObject::setText(std::string_view text) {
    setQmlText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SceneObject::setQmlText(const QString& text) {
    if (std::exchange(text_, text) != text) Q_EMIT textChanged();
}

void SceneObject::setSprite(std::string_view path) {
    if (sprite_ == path) return;
    sprite_ = path;
    Q_EMIT spriteChanged();
}

void SceneObject::set(const char* property, const QVariant& value) {
    // Ends the program on a misspelt property or an unfit value, so the mistake shows at once.
    if (!setProperty(property, value)) qFatal("\"%s\" has no property \"%s\" of that type", name_.c_str(), property);
}

Vec2 SceneObject::worldPosition() const {
    return stage()->toWorld(mapToScene(middleOf(*this)));
}

void SceneObject::setWorldPosition(Vec2 position) {
    // A position set by hand ends any pinning, even when there is no parent to place the object
    // in.
    pin_.clear();
    if (!parentItem()) return;
    // Positions name the top left corner, world positions the middle: an object of 100 by 40 with
    // its middle at (300, 200) goes to (250, 180).
    setPosition(parentItem()->mapFromScene(stage()->toWindow(position)) - middleOf(*this));
}

double SceneObject::worldScale() const {
    const QQuickItem* root = &stage()->root();
    double scale = 1;
    // Multiplies the scales up to the root, whose own is left out: 0.5 inside a parent of 2 gives
    // 1.
    for (const QQuickItem* item = this; item && item != root; item = item->parentItem()) scale *= item->scale();
    return scale;
}

void SceneObject::pinTo(SceneObject& holder) {
    setWorldPosition(holder.worldPosition());
    // Set after the move, because setWorldPosition() clears the pin.
    pin_ = &holder;
}

bool SceneObject::covers(Vec2 worldPoint) const {
    return contains(mapFromScene(stage()->toWindow(worldPoint)));
}

std::vector<SceneObject*> SceneObject::subtree() {
    std::vector<SceneObject*> found{this};
    collect(*this, true, found);
    return found;
}

std::vector<SceneObject*> SceneObject::childObjects() const {
    std::vector<SceneObject*> found;
    collect(*this, false, found);
    return found;
}

SceneObject* SceneObject::parentObject() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item)) return object;
    }
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view name) {
    const auto objects = subtree();
    // Searched from the back, so of several objects with one name the last in tree order wins, and
    // this object itself comes last of all.
    const auto last = std::find_if(objects.rbegin(), objects.rend(), [&](auto* each) { return each->name_ == name; });
    return last == objects.rend() ? nullptr : *last;
}

std::vector<SceneObject*> SceneObject::findWithTag(std::string_view tag) {
    auto objects = subtree();
    std::erase_if(objects, [&](auto* each) { return each->tag_ != tag; });
    return objects;
}

void SceneObject::failMissing(std::string_view name) const {
    qFatal("\"%s\" has no child \"%s\" of the expected type", name_.c_str(), std::string(name).c_str());
}

void SceneObject::destroy() {
    for (SceneObject* object : subtree()) {
        // Once the parent is taken away below, the way up to the stage is gone, but code that
        // still holds the object may ask for it.
        object->stage();  // Remembered now, while the object can still find it.
        object->tweens_.stopAll();
    }
    setActive(false);
    setParentItem(nullptr);
    // Deletion waits for the event loop, so an object may destroy itself from one of its own
    // listeners.
    deleteLater();
}

Stage* SceneObject::stage() const {
    if (!stage_) {
        // Only a stage that was found is kept; an object without one asks again next time, after
        // it may have been given a parent.
        if (const SceneObject* parent = parentObject()) stage_ = parent->stage();
    }
    return stage_;
}

void SceneObject::onTap(const Scope& scope, std::function<void()> listener) {
    // An object that slides or drags keeps its role and can be tapped as well.
    if (pointerRole_ == PointerRole::None || pointerRole_ == PointerRole::Block) setPointerRole(PointerRole::Button);
    tapped.connect(scope, std::move(listener));
}

void SceneObject::setPointerRole(PointerRole role) {
    pointerRole_ = role;
    // Accepting no button is also what lets the hit test in the input pass through to whatever
    // lies beneath.
    setAcceptedMouseButtons(role == PointerRole::None ? Qt::NoButton : Qt::LeftButton);
    // Keeps a surrounding list from taking over the pointer and scrolling in the middle of a drag.
    setKeepMouseGrab(role == PointerRole::Drag);
}

void SceneObject::setPressed(bool pressed) {
    // Listeners hear only of real changes, and the new state is stored before they run.
    if (std::exchange(pressed_, pressed) == pressed) return;
    Q_EMIT pressedChanged();
    held.emit(pressed);
}

void SceneObject::mousePressEvent(QMouseEvent* event) {
    stage()->input().press(*this, stage()->toWorld(event->scenePosition()));
}

void SceneObject::mouseMoveEvent(QMouseEvent* event) {
    stage()->input().move(stage()->toWorld(event->scenePosition()));
}

void SceneObject::mouseReleaseEvent(QMouseEvent* event) {
    stage()->input().release(stage()->toWorld(event->scenePosition()));
}

void SceneObject::mouseUngrabEvent() {
    // Qt can take the pointer away without a release, so the press is ended here. An object
    // outside any stage has no input to tell.
    if (stage()) stage()->input().cancel();
}

void SceneObject::wheelEvent(QWheelEvent* event) {
    // A backdrop keeps the wheel from the lists behind it; a row inside a list must let it through.
    event->setAccepted(pointerRole_ == PointerRole::Block);
}

}  // namespace qorva
