import QtQuick
import Qorva

// A message at its sender's seat. It grows away from the seat, towards the table, and never leaves the screen.
SceneObject {
    // 0 to 3 from the local player, or -1 for a sender with no seat.
    property int seat: -1
    readonly property size screen: parent ? Qt.size(parent.width, parent.height) : Qt.size(0, 0)
    property point spot: Qt.point(screen.width / 2, screen.height / 2)
    // The scale that it grows to.
    property real grown: 1

    function within(middle, extent, room) {
        const half = extent * grown / 2 + 24
        return Math.max(half, Math.min(room - half, middle)) - extent / 2
    }

    tag: "message"
    x: within(spot.x + (seat === 1 ? -1 : seat === 3 ? 1 : 0) * (width * grown / 2 - 90), width, screen.width)
    y: within(spot.y + (seat === 0 ? -1 : seat === 2 ? 1 : 0) * (height * grown / 2 - 60), height, screen.height)
}
