import QtQuick
import Qorva
import "../widgets"

// A game that can be played: its picture in a gold frame, over a call to press.
SceneObject {
    id: tile

    property string game

    name: "tile_" + game
    width: 470
    height: 580
    pointer: SceneObject.Button
    scale: pressed ? 0.97 : 1

    Panel { anchors.fill: parent; radius: 64; rim: 6; pointer: SceneObject.None }
    Sprite { x: 18; y: 18; width: 434; height: 434; sprite: "hub/tile_" + tile.game }
    GameButton { x: 75; y: 462; width: 320; height: 94; pointer: SceneObject.None; kind: "green"; text: "العب"; sprite: "icons/play" }
}
