import QtQuick
import Qorva
import "../../../widgets"

// A panel above the chat's buttons.
Panel {
    x: parent.width - width - 58
    y: parent.height - height - 440

    IconButton { name: "hideview"; x: -26; y: -30; z: 1; width: 84; kind: "red"; sprite: "icons/close" }
}
