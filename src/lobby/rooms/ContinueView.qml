import QtQuick
import Qorva
import "../../widgets"

Dialog {
    name: "continueLastGameView"
    z: 5
    title: "جلسة لم تنتهِ"
    panelWidth: 1040
    panelHeight: points.active ? 790 : 660

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: 300; sprite: "lobby/mode_social" }
    Label { y: 310; width: parent.width; size: 34; text: "جلستك السابقة ما زالت مستمرة. هل تعود إليها؟" }
    Well {
        x: 20
        y: 390
        active: points.active
        width: parent.width - 40
        height: 120

        Label { id: points; name: "points"; x: 20; width: parent.width - 40; height: parent.height; wrap: true; bold: false; size: 27; tint: "#FFB5A6" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        layoutDirection: Qt.RightToLeft
        spacing: 32

        GameButton { name: "continueLastGameBtn"; tag: "noInteractableChange"; width: 440; height: 112; kind: "green"; text: interactable ? "أكمل اللعب" : "جارى التحميل"; sprite: "icons/play" }
        GameButton { name: "exitLastGameBtn"; width: 320; height: 112; kind: "red"; text: "انسحب"; sprite: "icons/exit" }
    }
}
