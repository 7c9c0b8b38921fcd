import QtQuick
import Qorva
import "../../../widgets"

// An emoji, which is `round`, a phrase or a voice.
Bubble {
    id: bubble

    property bool round: false
    property bool mirrored: false

    beside: !round
    width: round ? 104 : 304 / grown
    height: round ? width : width / 2

    Plate {
        anchors.fill: parent
        anchors.margins: -14
        radius: bubble.round ? width / 2 : 30
        feather: 24
        color: "#60000000"
    }
    Sprite {
        anchors.fill: parent
        sprite: bubble.sprite
        transform: Scale { origin.x: bubble.width / 2; xScale: bubble.mirrored ? -1 : 1 }
    }
}
