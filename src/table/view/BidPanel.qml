import QtQuick
import Qorva
import "../../widgets"

ChoicePanel {
    name: "orderview"
    title: "كم تطلب؟"
    width: 1000
    height: 372

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        spacing: 14
        layoutDirection: Qt.RightToLeft
        Repeater {
            model: 7
            GameButton {
                required property int index
                name: "order" + text
                text: index + 7
                width: 118
                height: 122
                size: 54
            }
        }
    }
    GameButton { name: "passbtn"; anchors.horizontalCenter: parent.horizontalCenter; y: 238; width: 382; height: 98; pointer: SceneObject.Drag; kind: "red"; size: 40; text: "باص" }
}
