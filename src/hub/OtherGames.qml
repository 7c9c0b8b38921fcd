import QtQuick
import Qorva
import "../widgets"

// The studio's other games. This app holds none of them, so each carries a lock.
Plate {
    width: row.width + 64
    height: 100
    radius: 50
    color: "#D0140903"
    rim: 2
    rimColor: "#70F0BE4E"

    Row {
        id: row

        anchors.centerIn: parent
        layoutDirection: Qt.RightToLeft
        spacing: 12

        Label { width: 190; height: 72; size: 27; tint: Theme.goldLight; text: "ألعاب أخرى" }
        Repeater {
            model: [["tamliBtn", "تاملي"], ["greltBtn", "جريلت"], ["tumbrBtn", "تمبر"], ["briskBtn", "بريسك"],
                    ["lumoBtn", "لومو"], ["vetchBtn", "فيتش"], ["newVetchBtn", "فيتش 2"]]

            Well {
                required property var modelData

                name: modelData[0]
                width: 184
                height: 72
                radius: 36
                color: pressed ? Theme.walnutLight : Theme.walnut
                color2: Theme.walnutDark

                Sprite { x: 134; y: 22; width: 28; height: 28; sprite: "icons/lock"; tint: "#9C8463" }
                Label { x: 18; width: 110; height: 68; size: 26; bold: false; tint: Theme.sand; text: parent.modelData[1] }
            }
        }
    }
}
