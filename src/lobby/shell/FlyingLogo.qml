import QtQuick
import Qorva

// The copy of a play button's logo that flies into the dialog.
Sprite {
    id: logo

    property bool shining: false

    active: false
    width: 400
    height: 300

    Sprite { anchors.centerIn: parent; z: -1; active: logo.shining; width: 440; height: 440; opacity: 0.6; sprite: "table/glow" }
}
