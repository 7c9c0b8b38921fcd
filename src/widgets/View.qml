import QtQuick
import Qorva

// A view over the whole screen that dims and blocks what lies behind. Fades::show and Fades::hide switch it.
SceneObject {
    property real dim: 0.72

    anchors.fill: parent
    active: false
    pointer: SceneObject.Block
    fadeReceivers: SceneObject.OpacityScript | SceneObject.ButtonOpacityImage

    Rectangle {
        anchors.fill: parent
        visible: parent.dim > 0
        color: Qt.rgba(0.05, 0.02, 0.01, parent.dim)
    }
}
