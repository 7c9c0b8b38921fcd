import QtQuick
import Qorva
import "../widgets"

// The games that are only announced, one above the other.
Panel {
    component Entry: Well {
        id: entry

        property string game

        name: "tile_" + game
        width: 422
        height: 144
        radius: 34
        scale: pressed ? 0.97 : 1

        Sprite { x: 284; y: 6; width: 132; height: 132; sprite: "hub/tile_" + entry.game }
        Label { x: 16; width: 246; height: 140; size: 36; align: Text.AlignRight; text: entry.text }
        Sprite { x: 26; y: 52; width: 40; height: 40; sprite: "icons/clock"; tint: Theme.goldDark }
    }

    width: 470
    height: 580
    radius: 64
    rim: 6
    pointer: SceneObject.None

    Label { y: 18; width: parent.width; display: true; size: 42; shadow: true; tint: Theme.goldLight; text: "قريباً" }
    Column {
        x: 24
        y: 98
        spacing: 10

        Entry { game: "pirune"; text: "بيرون" }
        Entry { game: "elvondri"; text: "إلفوندري" }
        Entry { game: "ivrel"; text: "إيفريل" }
    }
}
