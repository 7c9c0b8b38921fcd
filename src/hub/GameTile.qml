import QtQuick
import Qorva
import "../widgets"

// One game of the list: large with a call to play, or small and announced.
SceneObject {
    id: tile

    property string game
    property bool playable: false

    name: "tile_" + game
    width: playable ? 450 : 280
    height: 540
    pointer: SceneObject.Button
    scale: pressed ? 0.97 : 1

    Sprite {
        id: picture

        y: (470 - height) / 2 + (tile.playable ? 0 : 40)
        width: tile.width
        height: width
        sprite: "hub/tile_" + tile.game
        tint: tile.playable ? "white" : "#C4BAB4"

        Shadow { x: -6; radius: picture.width * 0.14; feather: 36 }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.y + picture.height - (tile.playable ? 18 : 12)
        width: tile.playable ? 280 : 190
        height: tile.playable ? 96 : 68
        pointer: SceneObject.None
        kind: tile.playable ? "green" : "wood"
        text: tile.playable ? "العب" : "قريباً"
        sprite: tile.playable ? "icons/play" : "icons/clock"
    }
}
