import QtQuick
import Qorva
import "../../../widgets"

Bubble {
    id: bubble

    property int size: 48

    width: Math.max(message.width + 72, 150)
    height: message.height + 36

    Plate {
        anchors.fill: parent
        radius: 38
        color: "white"
        color2: Theme.cream
        rim: 4
        rimColor: Theme.gold
        rimColor2: Theme.goldDark

        Shadow { radius: 38 }
    }
    Label {
        id: message

        name: "message"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 620)
        text: bubble.text
        size: bubble.size * 0.8
        wrap: true
        maximumLineCount: 6
        tint: Theme.ink
    }
}
