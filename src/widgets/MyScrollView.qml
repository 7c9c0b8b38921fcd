import QtQuick
import Qorva

// A list that scrolls up and down, with a slim bar on its left. Children go into the scrolled content.
SceneObject {
    id: view

    readonly property bool dragging: flick.dragging
    property alias contentHeight: flick.contentHeight
    property alias contentY: flick.contentY
    default property alias content: flick.flickableData

    children: [
        Flickable {
            id: flick

            anchors.fill: parent
            clip: true
            contentWidth: width
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
        },
        Plate {
            active: flick.contentHeight > view.height + 1
            x: -18
            y: flick.contentY / Math.max(flick.contentHeight - view.height, 1) * (view.height - height)
            width: 8
            height: Math.max(48, view.height * view.height / Math.max(flick.contentHeight, view.height, 1))
            radius: 4
            color: "#B0F0BE4E"
        }
    ]
}
