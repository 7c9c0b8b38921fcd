#pragma once

#include "platform/engine/scene_object.h"

namespace qorva {

// A one-line text field. Its QML (widgets/InputField.qml) takes the real keyboard, Arabic and paste included.
class TextInput : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(int characterLimit MEMBER characterLimit_ NOTIFY characterLimitChanged)

public:
    explicit TextInput(QQuickItem* parent = nullptr);

    // Whether the field has the keyboard.
    bool editing() const { return editing_; }
    void setEditing(bool editing);
    void setCharacterLimit(int limit);

    // What the keyboard does; tests call these too.
    Q_INVOKABLE void enter(const QString& typed);
    Q_INVOKABLE void submit();

    // The person changed the text.
    Signal<std::string> edited;
    // The person pressed Return.
    Signal<std::string> submitted;
    Signal<bool> focusChanged;

Q_SIGNALS:
    void editingChanged();
    void characterLimitChanged();

private:
    bool editing_ = false;
    int characterLimit_ = 200;
};

}  // namespace qorva
