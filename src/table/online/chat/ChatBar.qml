import QtQuick
import Qorva
import "../../../widgets"

// The bar in which a message is typed. The table lays it on top of the keyboard, and its text area grows with the
// text. The field that takes the keys lies unseen over the text, which the bar shows as it is typed.
SceneObject {
    anchors.fill: parent

    SceneObject {
        name: "blackBkgChat"
        anchors.fill: parent
        active: false
        pointer: SceneObject.Block

        Rectangle { anchors.fill: parent; color: Qt.rgba(0.05, 0.02, 0.01, 0.45) }
    }

    SceneObject {
        name: "chatbar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1500
        height: background.height

        Panel {
            id: background

            name: "chatbar_bkg"
            active: false
            width: parent.width
            // Room on either side of the text, and below it the strip that lies behind the keyboard.
            height: area.height + 52 + 30
            fadeReceivers: SceneObject.ButtonOpacityImage
        }
        GameButton {
            name: "sendchatbtn"
            active: false
            x: 28
            y: 24
            width: 222
            kind: "green"
            text: "إرسال"
            sprite: "icons/send"
            fadeReceivers: SceneObject.ButtonOpacityImage
        }
        SceneObject {
            name: "chatTextContainer"
            active: false
            x: 270
            y: 26
            width: parent.width - x - 28
            height: area.height
            fadeReceivers: SceneObject.ButtonOpacityImage

            Plate {
                anchors.fill: parent
                radius: 22
                color: "#E9D8B4"
                color2: Theme.cream
                rim: 4
                rimColor: Theme.turquoise
                rimColor2: Theme.turquoise
            }
            SceneObject {
                id: area

                name: "expanderchattext"
                width: parent.width
                height: Math.max(92, shown.height + 28)

                Label {
                    id: shown

                    name: "chattext"
                    x: 26
                    width: parent.width - 52
                    anchors.verticalCenter: parent.verticalCenter
                    wrap: true
                    size: 36
                    bold: false
                    align: Text.AlignRight
                    tint: Theme.ink
                }
            }
            TextInputObject {
                id: chatbox

                name: "chatbox"
                anchors.fill: parent
                onEditingChanged: editing ? keys.forceActiveFocus() : keys.focus = false

                TextInput {
                    id: keys

                    anchors.fill: parent
                    opacity: 0
                    enabled: chatbox.interactable
                    text: chatbox.text
                    maximumLength: chatbox.characterLimit
                    font.pixelSize: 36
                    onTextEdited: chatbox.enter(text)
                    onAccepted: chatbox.submit()
                    onFocusChanged: chatbox.editing = focus
                }
            }
        }
        Label { name: "hiddentext"; active: false }
    }
}
