import QtQuick
import Qorva
import "../../widgets"

ChoicePanel {
    name: "tarneebview"
    title: "اختر الطرنيب"
    width: 1000
    height: 372

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        spacing: 40
        // In the order of the hand below.
        Repeater {
            model: [["spadeicon", "s", "أسود"], ["hearticon", "h", "هارت"], ["clubsicon", "c", "شيريا"], ["diamondicon", "d", "دينارى"]]
            SceneObject {
                id: suit

                required property var modelData

                name: modelData[0]
                width: 176
                height: 230
                pointer: SceneObject.Drag
                scale: pressed ? 0.93 : 1

                Sprite { width: 176; height: 176; sprite: "suits/token_" + suit.modelData[1]; tint: suit.interactable ? "white" : "#5C524A" }
                Label { y: 178; width: parent.width; text: suit.modelData[2]; tint: suit.interactable ? Theme.cream : "#8C7F73" }
            }
        }
    }
}
