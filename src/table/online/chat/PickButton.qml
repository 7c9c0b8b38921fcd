import QtQuick
import Qorva

// One cell of a PickGrid, which fills from the right.
SceneObject {
    id: button

    property int index: 0

    x: (parent.columns - 1 - index % parent.columns) * width
    y: Math.floor(index / parent.columns) * height
    width: parent.cell.width
    height: parent.cell.height

    Sprite {
        anchors.fill: parent
        anchors.margins: 8
        sprite: button.sprite
        tint: button.pressed ? "#B8B8B8" : "white"
    }
}
