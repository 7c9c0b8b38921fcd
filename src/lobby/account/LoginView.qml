import QtQuick
import Qorva
import "../../widgets"

View {
    id: view

    property bool registering: false
    property bool busy: false

    name: "loginview"
    z: 10
    dim: 0

    Backdrop { name: "closeLoginBkgBtn"; sprite: "backgrounds/loading"; interactable: view.registering }
    Item {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 420
        width: 840
        height: 680

        Sprite { anchors.centerIn: logo; active: view.busy; width: 900; height: 900; opacity: 0.5; sprite: "table/glow" }
        Sprite { id: logo; name: "loginlogo"; width: 840; height: 560 }
        Label { y: 580; width: parent.width; display: true; size: 40; shadow: true; tint: Theme.goldLight; text: "لعبة الورق التي تجمع الأصحاب" }
    }
    Panel {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -440
        width: 700
        height: buttons.y + buttons.height + (offline.active ? 170 : 60)

        Label { y: 36; width: parent.width; height: 90; display: true; size: 48; shadow: true; tint: Theme.goldLight; text: view.registering ? "سجّل عضويتك" : "تفضّل إلى الطاولة" }
        Sprite { x: 110; y: 132; width: 480; height: 40; sprite: "ornaments/divider" }
        Label { id: promise; y: 190; active: view.registering; width: parent.width; size: 28; bold: false; text: "تبقى معك عملاتك ومستواك" }
        SignInButtons { id: buttons; x: 70; y: view.registering ? 230 : 200 }
        GameButton {
            id: offline

            name: "playOfflineBtn"
            x: 70
            y: buttons.y + buttons.height + 30
            width: 560
            height: 88
            interactable: !view.busy
            kind: "wood"
            size: 28
            text: "العب ضد الكمبيوتر بلا اتصال"
            sprite: "icons/robot"
        }
        IconButton { name: "closeLoginBtn"; active: view.registering; x: -26; y: -30; kind: "red"; sprite: "icons/close" }
    }
    Label { name: "versionNo"; anchors { left: parent.left; bottom: parent.bottom; margins: 28 } size: 24; bold: false; tint: Theme.sand }
}
