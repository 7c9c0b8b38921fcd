import QtQuick
import Qorva

// A View with a titled panel in its middle. Children go into the panel's body, below the title.
View {
    id: dialog

    property string title
    // The name of the close button; none is shown without one.
    property string closeName
    property bool closable: true
    // An on-screen keyboard of this height lifts the panel's middle to the middle of what stays free.
    property real keyboardHeight: 0
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    default property alias content: body.data

    children: Panel {
        id: panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16 - dialog.keyboardHeight / 2
        width: 1100
        height: 720

        Trim {}
        Item {
            id: body

            anchors.fill: parent
            anchors.margins: 52
            anchors.topMargin: dialog.title === "" ? 52 : 84
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2 + 4
            active: dialog.title !== ""
            width: Math.min(Math.max(heading.implicitWidth + 220, 420), panel.width - 220)
            height: 104
            radius: 52
            color: Theme.ruby
            color2: "#6E1512"
            rim: 5
            rimColor: Theme.goldLight
            rimColor2: Theme.goldDark
            gloss: 0.18

            Shadow { radius: 52; feather: 20 }
            Sprite { x: 26; y: 30; width: 44; height: 44; sprite: "ornaments/star" }
            Sprite { x: parent.width - 70; y: 30; width: 44; height: 44; sprite: "ornaments/star" }
            Label {
                id: heading

                x: 84
                width: parent.width - 168
                height: parent.height - 14
                text: dialog.title
                display: true
                size: 42
                tint: Theme.goldLight
                shadow: true
            }
        }
        IconButton {
            name: dialog.closeName
            active: dialog.closable && dialog.closeName !== ""
            x: -26
            y: -30
            kind: "red"
            sprite: "icons/close"
        }
    }
}
