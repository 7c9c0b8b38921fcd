import QtQuick
import Qorva
import "../../../widgets"

Bubble {
    id: bubble

    property int size: 48

    width: Math.max(message.width + 72, 150)
    height: Math.max(message.height + 36, 104)

    Plate {
        anchors.fill: parent
        radius: 38
        color: Theme.cream
        rim: 4
        rimColor: Theme.goldDark

        Shadow { radius: 38 }
    }
    Sprite {
        active: bubble.side !== 0
        x: bubble.side < 0 ? bubble.width - 15 : 15 - width
        y: Math.max(30, Math.min(bubble.height - height - 30, bubble.spot.y - bubble.y - height / 2))
        width: 44
        height: 44
        rotation: bubble.side * 90
        sprite: "table/bubble_tail"
    }
    Label {
        id: message

        name: "message"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bubble.seat % 2 === 1 ? 350 : 460)
        text: bubble.text
        size: bubble.size * 0.8
        wrap: true
        maximumLineCount: 7
        tint: Theme.ink
    }
}
