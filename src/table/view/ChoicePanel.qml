import QtQuick
import Qorva
import "../../widgets"

// A panel on the felt that asks the local player for a choice.
Panel {
    id: panel

    property alias title: heading.text

    active: false

    Trim { corner: 76 }
    Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 24; display: true; size: 36; tint: Theme.goldLight; shadow: true }
    Repeater {
        model: 2
        Sprite {
            required property int index
            x: index === 0 ? heading.x - width - 22 : heading.x + heading.width + 22
            y: 36
            width: 34
            height: 34
            sprite: "ornaments/star"
        }
    }
}
