/*
 * Passes a stage's keyboard from one field to another, and turns what is typed into limited text
 * and signals.
 */
#include "platform/engine/text_input.h"

#include "platform/engine/stage.h"

namespace qorva {

TextInput::TextInput(QQuickItem* parent) : SceneObject(parent) {
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible()) setEditing(false);
    });
}

void TextInput::setEditing(bool editing) {
    if (std::exchange(editing_, editing) == editing) return;
    if (stage()) {
        Input& input = stage()->input();
        TextInput* other = input.editing();
        if (other == this) other = nullptr;
        if (editing && other) other->setEditing(false);
        // A field that gives up the keyboard clears the stage's entry only if it was the one
        // entered there.
        input.setEditing(editing ? this : other);
    }
    Q_EMIT editingChanged();
    focusChanged.emit(editing);
}

void TextInput::setCharacterLimit(int limit) {
    characterLimit_ = limit;
    Q_EMIT characterLimitChanged();
}

void TextInput::enter(const QString& typed) {
    QString kept = typed.left(characterLimit_);
    // The limit counts UTF-16 units and can split an emoji: at 3, "ab" and an emoji keep "ab".
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    setText(kept.toStdString());
    edited.emit(text());
}

void TextInput::submit() {
    submitted.emit(text());
}

}  // namespace qorva
