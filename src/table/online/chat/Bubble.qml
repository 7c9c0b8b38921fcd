import QtQuick
import Qorva

// A message at its sender's seat. It stands on the sender's picture, or `beside` it on the side where there is
// room, and never leaves the screen.
SceneObject {
    // 0 to 3 from the local player, or -1 for a sender with no seat.
    property int seat: -1
    readonly property size screen: parent ? Qt.size(parent.width, parent.height) : Qt.size(0, 0)
    property point spot: Qt.point(screen.width / 2, screen.height / 2)
    // The scale that it grows to.
    property real grown: 1
    property bool beside: true
    // -1 to the left of the picture, 1 to the right.
    readonly property int side: !beside || seat < 0 ? 0 : seat < 2 ? -1 : 1

    function within(middle, extent, room) {
        const half = extent * grown / 2 + 24
        return Math.max(half, Math.min(room - half, middle)) - extent / 2
    }

    tag: "message"
    x: within(spot.x + side * (width * grown / 2 + 108), width, screen.width)
    y: within(spot.y - (seat === 0 ? Math.max(0, height * grown / 2 - 80) : 0), height, screen.height)
}
