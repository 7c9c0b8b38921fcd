import QtQuick
import Qorva
import "../../widgets"

// The hub's buttons over another scene. Each scene's own file gives them their places.
SceneObject {
    property alias back: back
    property alias floating: floating

    name: "hubButtons"
    anchors.fill: parent

    IconButton { id: back; name: "BackToMenu"; sprite: "icons/home" }

    // Its `sprite` is the main face while it is closed, and an icon while it is open.
    SceneObject {
        id: floating

        readonly property bool open: sprite.startsWith("icons/")

        name: "qFloating"
        width: 104
        height: 104
        pointer: SceneObject.Drag
        sprite: "hub/floating_button"

        Plate { name: "fan"; anchors.fill: parent; scale: 0; radius: 52; color: "#90140903" }
        Sprite { z: 1; anchors.fill: parent; active: !floating.open; sprite: floating.sprite; scale: floating.pressed ? 0.94 : 1 }
        IconButton { z: 1; x: 4; y: 2; active: floating.open; pointer: SceneObject.None; sprite: floating.sprite }
    }
}
