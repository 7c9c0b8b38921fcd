import QtQuick
import Qorva
import "../../widgets"

// Where a play dialog's logo lands, and the loading frame that turns around it.
SceneObject {
    id: place

    property string mode  // "single", "social" or "private"
    property bool frameOnly: false

    name: mode + "Logo_Dialogue"
    implicitWidth: 340
    implicitHeight: 340

    Baize {
        anchors.fill: parent
        anchors.margins: 14
        active: !place.frameOnly
        radius: width / 2
        rim: 4
    }
    Ring {
        name: "loadingFramePlay_" + place.mode
        anchors.fill: parent
        active: false
        fill: 0.7
        thickness: 9 / place.scale
        tint: Theme.turquoise
    }
}
