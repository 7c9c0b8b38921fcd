import QtQuick
import Qorva
import "../../widgets"

// The level in a badge, and a bar that fills from the right towards the next one.
SceneObject {
    id: meter

    property real share: 0

    name: "LevelMeter"
    height: 52

    Plate {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: meter.width - meter.height * 0.7
        height: meter.height * 0.74
        radius: height / 2
        color: "#140903"
        rim: 2
        rimColor: Theme.bronze

        Plate {
            x: track.width - width - 4
            y: 4
            height: track.height - 8
            active: meter.share > 0
            width: height + (track.width - 8 - height) * meter.share
            radius: height / 2
            color: Theme.turquoise
            color2: "#0F6F66"
            gloss: 0.25
        }
        Label { name: "percent"; anchors.fill: parent; anchors.bottomMargin: 3; size: meter.height * 0.44; shadow: true }
    }
    Plate {
        anchors.right: parent.right
        width: meter.height
        height: width
        radius: width / 2
        color: Theme.goldLight
        color2: Theme.goldDark
        rim: 2
        rimColor: Theme.cream
        rimColor2: Theme.bronze

        Label { name: "level"; anchors.fill: parent; anchors.margins: 4; anchors.bottomMargin: 8; size: meter.height * 0.48; tint: Theme.ink }
    }
}
