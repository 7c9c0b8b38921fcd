import QtQuick
import Qorva
import "../../widgets"

// The alert banner. It shows while it is interactable, and lets every press through.
SceneObject {
    id: alert

    name: "alertView"
    anchors.fill: parent
    interactable: false

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        active: alert.interactable
        width: words.width + 180
        height: Math.max(104, words.height + 36)
        radius: 52
        color: Theme.ruby
        color2: "#6E1512"
        pointer: SceneObject.None

        Label {
            id: words

            name: "text"
            x: 56
            y: (parent.height - height) / 2 - 2
            width: Math.min(implicitWidth, 1300)
            wrap: true
            maximumLineCount: 3
            size: 34
            shadow: true
        }
        Sprite {
            x: parent.width - 100
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            sprite: "icons/warning"
            tint: Theme.goldLight
        }
    }
}
