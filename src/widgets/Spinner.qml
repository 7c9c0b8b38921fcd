import QtQuick
import Qorva

// A ring that turns around a star for as long as it is shown.
SceneObject {
    id: spinner

    tag: "spinner"
    implicitWidth: 110
    implicitHeight: width

    Sprite { anchors.fill: parent; anchors.margins: parent.width * 0.24; sprite: "ornaments/star" }
    Ring {
        anchors.fill: parent
        fill: 0.72
        thickness: spinner.width * 0.08
        tint: Theme.gold

        NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
    }
}
