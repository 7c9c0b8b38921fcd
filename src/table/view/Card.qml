import QtQuick
import Qorva

// One playing card, showing the face or the back that its `sprite` names.
SceneObject {
    id: card

    // The size it is mostly seen at, which is the size it is painted at.
    readonly property real detail: sprite === "cards/cardback" ? 0.4 : 0.78

    tag: "allcards"
    active: false
    interactable: false
    width: 250
    height: 350

    Sprite {
        x: (250 - width) / 2
        y: (350 - height) / 2
        width: 290 * card.detail
        height: 390 * card.detail
        scale: 1 / card.detail
        sprite: card.sprite
        tint: card.tint
        underlay: "table/card_shadow"
        margin: 20 * card.detail
    }
    SceneObject { name: "counterplace"; x: 82; y: 310 }
}
