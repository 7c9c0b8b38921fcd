import QtQuick

// A round button that shows only its `sprite`.
GameButton {
    implicitWidth: 96
    implicitHeight: width + Math.min(9, width * 0.08)
    radius: width / 2
    kind: "wood"
}
