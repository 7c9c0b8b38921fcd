import QtQuick
import Qorva
import "../../widgets"

// What a seat says. Its tail points down when it is above the speaker, else to the right.
SceneObject {
    id: bubble

    property bool above

    active: false
    width: Math.max(words.implicitWidth + 56, 124)
    height: 82

    Shadow { radius: 30; feather: 18 }
    Plate {
        anchors.fill: parent
        radius: 30
        color: Theme.cream
        rim: 4
        rimColor: Theme.goldDark
    }
    Sprite {
        x: bubble.above ? (bubble.width - width) / 2 : bubble.width - 15
        y: bubble.above ? bubble.height - 15 : (bubble.height - height) / 2
        width: 44
        height: 44
        rotation: bubble.above ? 0 : -90
        sprite: "table/bubble_tail"
    }
    Label {
        id: words
        name: "Text"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        text: bubble.text
        size: isNaN(bubble.text) ? 36 : 48
        tint: isNaN(bubble.text) ? Theme.ink : Theme.rubyDark
    }
}
