import QtQuick
import Qorva
import "../widgets"

SceneObject {
    id: notice

    name: "shareNotice"

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 70
        width: words.width + 170
        height: 96
        radius: 48
        color: Theme.feltLight
        color2: Theme.feltDark
        pointer: SceneObject.None

        Label { id: words; x: 50; height: parent.height - 4; text: notice.text }
        Sprite { x: parent.width - 96; y: 24; width: 48; height: 48; sprite: "icons/check"; tint: Theme.goldLight }
    }
}
