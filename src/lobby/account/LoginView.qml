import QtQuick
import Qorva
import "../../widgets"

View {
    id: view

    property bool registering: false
    property bool busy: false
    // The profile dialog has taken the sign-in over.
    property bool handedOver: false

    name: "loginview"
    z: 10
    dim: 0

    Backdrop { name: "closeLoginBkgBtn"; tag: "noInteractableChange"; sprite: "backgrounds/loading"; interactable: view.registering }
    Item {
        anchors.centerIn: parent
        visible: !view.handedOver
        width: 720
        height: panel.y + panel.height

        Sprite { anchors.centerIn: logo; active: view.busy; width: 760; height: 760; opacity: 0.7; sprite: "table/glow" }
        Panel {
            id: panel

            y: logo.height + 4
            width: parent.width
            height: buttons.y + buttons.height + (offline.active ? 156 : 50)

            Trim { corner: 76 }
            Label { y: 30; active: view.registering; width: parent.width; height: 84; display: true; size: 44; shadow: true; tint: Theme.goldLight; text: "سجّل عضويتك" }
            Label { y: 112; active: view.registering; width: parent.width; size: 28; bold: false; text: "تبقى معك عملاتك ومستواك" }
            SignInButtons { id: buttons; x: 80; y: view.registering ? 150 : 54 }
            GameButton {
                id: offline

                name: "playOfflineBtn"
                tag: "noInteractableChange"
                x: 80
                y: buttons.y + buttons.height + 22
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
        Sprite { id: logo; name: "loginlogo"; x: -100; width: 920; height: Math.min(view.height - panel.height - 80, 580) }
    }
    Label { name: "versionNo"; anchors { left: parent.left; bottom: parent.bottom; margins: 28 } size: 24; bold: false; tint: Theme.sand }
}
