import QtQuick
import Qorva
import "../../../widgets"

// A panel beside the chat's buttons.
Panel {
    x: parent.width - width - 170
    y: parent.height - height - 290

    IconButton { name: "hideview"; x: -26; y: -30; z: 1; width: 84; kind: "red"; sprite: "icons/close" }
}
