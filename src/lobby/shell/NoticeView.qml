import QtQuick
import Qorva
import "../../widgets"

Dialog {
    id: notice

    name: "notificationview"
    z: 20
    closeName: "closenotificationview"
    panelWidth: 1040
    panelHeight: 560 + words.height

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -10; width: 300; height: 210; sprite: notice.sprite }
    Label { name: "notificationtitle"; y: 205; width: parent.width; height: 90; display: true; size: 44; tint: Theme.goldLight; shadow: true }
    MyScrollView {
        id: words

        y: 305
        width: parent.width
        height: Math.min(Math.max(contentHeight, 60), 380)
        contentHeight: body.height + 10

        Label { id: body; name: "notificationtext"; width: words.width; wrap: true; bold: false; size: 33 }
    }
    GameButton {
        name: "notification_btn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: deny.active ? 226 : 0
        anchors.bottom: parent.bottom
        width: 420
        height: 108
        kind: deny.active ? "green" : "gold"
        sprite: text === "" || deny.active ? "icons/check" : ""
    }
    GameButton { id: deny; name: "denyRoomInvite"; x: parent.width / 2 - 436; anchors.bottom: parent.bottom; width: 420; height: 108; kind: "red"; text: "رفض"; sprite: "icons/close" }
}
