import QtQuick
import Qorva

// The ornament of a Panel, which is its parent: an inlaid lattice, a gold line and four flourished corners.
Plate {
    id: trim

    property real corner: 110

    anchors.fill: parent
    anchors.margins: 15
    radius: parent.radius - 13
    rim: 1.5
    rimColor: "#66F0BE4E"

    Sprite { anchors.fill: parent; radius: trim.radius; fill: Sprite.Cover; smooth: false; sprite: "ornaments/lattice" }
    Repeater {
        model: trim.visible ? 4 : 0
        Sprite {
            required property int index

            x: index === 1 || index === 2 ? trim.width - width - 5 : 5
            y: index >= 2 ? trim.height - height - 5 : 5
            width: trim.corner
            height: width
            rotation: index * 90
            opacity: 0.6
            sprite: "ornaments/corner"
        }
    }
}
