import QtQuick
import "../../../widgets"

PickPanel {
    name: "emojiview"
    width: 590
    height: 590

    Well {
        anchors.fill: parent
        anchors.margins: 24

        PickGrid { name: "emojiScroll"; gridName: "emojiGrid"; anchors.fill: parent; anchors.margins: 14 }
    }
}
