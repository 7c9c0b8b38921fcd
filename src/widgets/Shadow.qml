import QtQuick
import Qorva

// A soft shadow under its parent.
Plate {
    property real drop: feather / 4

    z: -1
    x: -feather * 0.6
    y: x + drop
    width: parent.width - 2 * x
    height: parent.height - 2 * x
    feather: 28
    color: "#90000000"
}
