import QtQuick
import Qorva
import "../../widgets"

// One seat: its player, the turn ring and seconds, the dealer's star and the speech bubble.
Avatar {
    id: seat

    property int number
    readonly property bool ours: number % 2 === 1

    width: 140
    imageName: "player" + number + "image"
    labelName: "player" + number + "name"
    plateName: "strokeName" + number
    frame: ours ? "table/frame_us" : "table/frame_them"

    ring: Ring {
        name: "progressplayer" + seat.number
        anchors.fill: parent
        anchors.margins: -11
        fill: 0
        thickness: 13
        tint: Theme.goldLight
    }

    // Lit while the player is connected.
    Plate {
        name: "online" + seat.number
        active: false
        x: -34
        y: 92
        width: 26
        height: 26
        radius: 13
        color: interactable ? "#6CF09A" : "#A59B92"
        color2: interactable ? "#14A04E" : "#5E554D"
        rim: 3
        rimColor: Theme.walnutDark
    }

    Plate {
        id: timer
        name: "timer" + seat.number
        active: false
        x: 112
        y: -12
        width: 58
        height: 58
        radius: 29
        color: Theme.walnutLight
        color2: Theme.walnutDark
        rim: 3
        rimColor: Theme.goldLight
        rimColor2: Theme.goldDark

        Label { shadow: true; anchors.fill: parent; text: timer.text; size: 27; tint: Theme.goldLight }
    }

    Sprite { name: "Player" + seat.number + "Star"; active: false; x: -16; y: -18; width: 60; height: 60; sprite: "table/dealer_star" }
    SceneObject { name: "player" + seat.number + "Emojis"; anchors.fill: parent }

    Bubble {
        name: "dialog" + seat.number
        above: !seat.ours
        x: above ? (seat.width - width) / 2 : -width - 52
        y: above ? -height - 38 : 22
    }
}
