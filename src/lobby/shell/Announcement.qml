import QtQuick
import Qorva
import "../../widgets"

// A dialog that tells one thing: a picture, a few words and one button.
Dialog {
    id: dialog

    property string buttonName
    property string buttonText
    property string buttonIcon

    panelWidth: 940
    panelHeight: 760

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 330; sprite: dialog.sprite }
    Label { y: 340; width: parent.width; height: 150; wrap: true; bold: false; size: 33; text: dialog.text }
    GameButton {
        name: dialog.buttonName
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 400
        height: 108
        text: dialog.buttonText
        sprite: dialog.buttonIcon
    }
}
