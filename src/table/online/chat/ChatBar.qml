import QtQuick
import Qorva
import "../../../widgets"

View {
    id: view

    // The share of the screen that an on-screen keyboard covers.
    property real keyboardRatio: 0

    name: "blackBkgChat"
    dim: 0.45

    Panel {
        name: "chatbar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height * (1 - view.keyboardRatio) - height - 30
        width: 1500
        height: 144

        InputField {
            id: field

            name: "chatbox"
            x: 270
            y: 26
            width: parent.width - x - 28
            placeholder: "اكتب رسالتك…"
        }
        GameButton {
            name: "sendchatbtn"
            x: 28
            y: 24
            width: 222
            kind: "green"
            text: "إرسال"
            sprite: "icons/send"
        }
    }
}
