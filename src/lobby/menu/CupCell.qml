import QtQuick
import Qorva
import "../../widgets"
import "../shell"

// One place of a leaderboard, from the second down.
Plate {
    id: cell

    property int currentIndex
    property bool mine
    readonly property bool medal: currentIndex < 2

    name: "cupCell"
    y: currentIndex * 108
    width: parent?.width ?? 0
    height: 100
    radius: 22
    color: mine ? Theme.feltLight : "#6A3D25"
    color2: mine ? Theme.felt : "#472716"
    rim: 2
    rimColor: mine ? Theme.turquoise : "#50F0BE4E"

    Plate {
        x: cell.width - 84
        y: 18
        width: 64
        height: 64
        radius: 32
        color: ["#F4F6F8", "#F0B27A"][cell.currentIndex] ?? "#80140903"
        color2: ["#98A2AC", "#A05E28"][cell.currentIndex] ?? "#80140903"

        Label { name: "player_order"; anchors.fill: parent; anchors.bottomMargin: 5; size: 30; tint: cell.medal ? Theme.ink : Theme.sand }
    }
    Portrait { x: cell.width - 190; y: 5; width: 90; pictureName: "player_image" }
    Label { name: "player_name"; x: 280; width: cell.width - 490; height: 96; size: 33; align: Text.AlignRight }
    Label { name: "player_score"; x: 84; width: 186; height: 96; size: 33; align: Text.AlignLeft; tint: Theme.goldLight }
    Sprite { x: 22; y: 25; width: 50; height: 50; sprite: "lobby/coin" }
}
