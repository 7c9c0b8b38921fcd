#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/engine/scene_object.h"

namespace qorva {

class TextInput;

enum class Key { R, Escape };

// The pointer, the fingers and the keys of one device. The window and the simulator feed it alike.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    // Whether the key went down since the last frame. Keys that go into a text input are never reported.
    bool keyDown(Key key) const;
    int touchCount() const { return touchCount_; }
    // The text input that has the keyboard, if any.
    TextInput* editing() const;

    // The uppermost object at a point that does not let the pointer through.
    SceneObject* objectAt(Vec2 point) const;
    // A point at which a press would reach the object, if a person could press it now.
    std::optional<Vec2> reach(const SceneObject& object) const;
    // Everything a person could press now that has a listener.
    std::vector<SceneObject*> pressable() const;
    // Presses and releases the object as a person would; false if it is off, disabled or covered.
    bool tap(SceneObject& object);
    // Drags the object onto a point as a person would; false if it cannot be reached.
    bool drag(SceneObject& object, Vec2 to);

    void press(SceneObject& object, Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancel();
    // Once a frame: what lies under a held pointer may have changed beneath it.
    void update();
    void pressKey(Key key);
    void setTouchCount(int count) { touchCount_ = count; }
    void setEditing(TextInput* field);
    void endFrame() { keys_.clear(); }

private:
    std::optional<Vec2> reachSettled(const SceneObject& object) const;
    // The object that the press holds at a point, if any.
    SceneObject* heldAt(Vec2 point) const;
    // The object that a sliding press holds at a point, if any.
    SceneObject* slideTarget(Vec2 point) const;
    void hold(SceneObject* object);

    Stage& stage_;
    QPointer<SceneObject> grabbed_;
    QPointer<SceneObject> held_;
    QPointer<SceneObject> editing_;
    Vec2 pressedAt_;
    Vec2 point_;
    bool dragging_ = false;
    bool sliding_ = false;
    int touchCount_ = 0;
    std::vector<Key> keys_;
};

}  // namespace qorva
