#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/signal.h"
#include "platform/engine/task.h"
#include "platform/engine/vec2.h"

namespace qorva {

class Stage;

// What game code sees of a scene. QML gives an object its looks and its place; C++ finds it by name or tag,
// switches it, moves it, gives it a text or a picture and hears its taps. Plain QML items between and below
// scene objects are decoration that C++ never touches.
class SceneObject : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ objectName WRITE setQmlName)
    Q_PROPERTY(QString tag READ qmlTag WRITE setQmlTag)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(QString text READ qmlText WRITE setQmlText NOTIFY textChanged)
    Q_PROPERTY(QString sprite READ qmlSprite WRITE setQmlSprite NOTIFY spriteChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(PointerRole pointer READ pointerRole WRITE setPointerRole)
    Q_PROPERTY(int fadeReceivers MEMBER fadeReceivers)
    Q_PROPERTY(bool fadeParent MEMBER fadeParent)

public:
    // What a press on the object does.
    enum class PointerRole {
        None,    // falls through to what lies beneath
        Block,   // is swallowed, as by a dialog's backdrop
        Button,  // a release on the object taps it
        Slide,   // as Button, but a held pointer may slide from one such object to the next, and a release taps the one
                 // under it, if that one answers then; a press on one that does not answer holds on all the same
        Drag,    // as Button, but moving the held pointer drags
    };
    Q_ENUM(PointerRole)

    // How the object answers a view's fade; see widgets/fades.h.
    enum FadeReceiver {
        ButtonOpacity = 1,
        ButtonOpacityImage = 2,
        ButtonOpacityUi = 4,
        OpacityScript = 8,
        ButtonOpacityRaw = 16,
    };
    Q_ENUM(FadeReceiver)

    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // The object's own switch; it shows only while all its ancestors are on as well.
    bool active() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const { return isVisible(); }

    // An object that is not interactable ignores the pointer, and so does all inside it.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool interactableInHierarchy() const;

    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);
    std::string text() const { return text_.toStdString(); }
    void setText(std::string_view text);
    // The path of a packaged picture, such as "cards/sa".
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string_view path);

    // A property that the object's QML declares for itself.
    void set(const char* property, const QVariant& value);
    void set(const char* property, const std::string& value) { set(property, QVariant(QString::fromStdString(value))); }
    void set(const char* property, const char* value) { set(property, std::string(value)); }

    // The object's middle in world units. QQuickItem's scale, rotation, opacity and z complete its pose.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    // The size at which the object is drawn against the world's: its own scale and its ancestors' in the scene.
    double worldScale() const;
    // Puts the object on `holder` and keeps it there when the window is resized, until it is moved otherwise.
    void pinTo(SceneObject& holder);
    SceneObject* pinnedTo() const { return pin_; }
    bool covers(Vec2 worldPoint) const;

    // This object and all below it, switched off or not, a parent before its children.
    std::vector<SceneObject*> subtree();
    std::vector<SceneObject*> childObjects() const;
    SceneObject* parentObject() const;
    // The last of subtree() with that name, or null.
    SceneObject* find(std::string_view name);
    // As find(), for an object that the scene is known to have.
    template <class T = SceneObject>
    T& child(std::string_view name) {
        auto* found = qobject_cast<T*>(find(name));
        if (!found) failMissing(name);
        return *found;
    }
    std::vector<SceneObject*> findWithTag(std::string_view tag);

    // Takes an instantiated object out of the scene at once and frees it soon after.
    void destroy();
    Stage* stage() const;

    // The tweens that move this object: stopAll(), stop(name), count(). See tween.h.
    TaskList& tweens() { return tweens_; }

    // Makes the object a button, unless its QML gave it another role that can be tapped.
    void onTap(const Scope& scope, std::function<void()> listener);
    PointerRole pointerRole() const { return pointerRole_; }
    void setPointerRole(PointerRole role);
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);

    Signal<> tapped;
    // True when a held pointer comes onto the object, false when it leaves or lets go.
    Signal<bool> held;
    // With the pointer's world position. At the end, what lies under the pointer is for the listener to ask covers().
    Signal<Vec2> dragBegan;
    Signal<Vec2> dragMoved;
    Signal<Vec2> dragEnded;

    int fadeReceivers = 0;
    bool fadeParent = false;

Q_SIGNALS:
    void activeChanged();
    void interactableChanged();
    void tintChanged();
    void textChanged();
    void spriteChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Stage;

    void setQmlName(const QString& name) { setName(name.toStdString()); }
    QString qmlTag() const { return QString::fromStdString(tag_); }
    void setQmlTag(const QString& tag) { tag_ = tag.toStdString(); }
    QString qmlText() const { return text_; }
    void setQmlText(const QString& text);
    QString qmlSprite() const { return QString::fromStdString(sprite_); }
    void setQmlSprite(const QString& path) { setSprite(path.toStdString()); }
    [[noreturn]] void failMissing(std::string_view name) const;

    std::string name_;
    std::string tag_;
    std::string sprite_;
    QString text_;
    QColor tint_ = Qt::white;
    bool active_ = true;
    bool interactable_ = true;
    bool pressed_ = false;
    PointerRole pointerRole_ = PointerRole::None;
    QPointer<SceneObject> pin_;
    mutable Stage* stage_ = nullptr;
    TaskList tweens_;
};

}  // namespace qorva
