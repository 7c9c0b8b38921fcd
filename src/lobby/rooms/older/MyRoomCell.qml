import QtQuick
import Qorva
import "../../../widgets"

// One of the user's rooms.
SceneObject {
    width: 278
    height: 264
    scale: pressed ? 0.95 : 1

    Baize {
        anchors.fill: parent
        anchors.margins: 10
        radius: 26

        Sprite { name: "image"; x: 19; y: 12; width: 220; height: 165; sprite: "lobby/mode_private" }
        Label { name: "name"; x: 12; y: 180; width: parent.width - 24; size: 30; shadow: true }
    }
}
