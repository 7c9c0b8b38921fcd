import QtQuick
import Qorva
import "../../widgets"

SceneObject {
    id: views

    // The middle of the felt.
    readonly property point middle: parent ? parent.middle : Qt.point(0, 0)

    component Heading: Label {
        width: 820
        display: true
        size: 42
        tint: Theme.goldLight
        shadow: true
    }
    component Waiting: SceneObject {
        id: waiting

        property string heading

        anchors.fill: parent

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 76; height: 76; sprite: waiting.sprite; tint: Theme.gold }
        Heading { y: 112; text: waiting.heading }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 186; width: 360; height: 30; sprite: "ornaments/divider" }
        Label { x: 40; y: 222; width: 740; size: 32; text: waiting.text }
    }

    anchors.fill: parent

    // It covers no button: a player whose network is gone must still be able to leave.
    Panel {
        name: "waitingOtherPlayersView"
        x: views.middle.x - width / 2
        y: views.middle.y - height / 2 + 10
        width: 820
        height: 306

        Waiting { name: "waitWord"; sprite: "icons/users"; heading: "فى انتظار اللاعبين"; text: "يبدأ الجيم بعد لحظات" }
        Waiting { name: "returnView"; sprite: "icons/restart"; heading: "أهلا بعودتك"; text: "جارى العودة إلى الجيم" }
        Waiting { name: "sponsorView"; sprite: "icons/star"; heading: "هذا الجيم برعاية" }
    }

    Notice {
        name: "pendingView"
        x: views.middle.x - width / 2
        y: views.middle.y - height / 2 + (offline.active ? 50 : 0)
        sprite: "icons/clock"
        text: "جارى المزامنة مع الطاولة . . ."
    }
    Notice {
        id: offline

        name: "offlineobj"
        iconName: "networkStatusImage"
        x: views.middle.x - width / 2
        y: views.middle.y - height / 2 - 50
        color: Theme.ruby
        color2: Theme.rubyDark
        sprite: "icons/wifi_off"
        text: "لا يوجد اتصال بالإنترنت"
    }

    Dialog {
        name: "sureExitView"
        title: "الخروج من الجيم"
        panelWidth: 980
        panelHeight: points.active ? 560 : 420

        Label { y: 10; width: parent.width; size: 40; text: "هل تريد الخروج فعلا؟" }
        Label { y: 78; width: parent.width; size: 28; bold: false; tint: Theme.sand; text: "سيكمل الكمبيوتر اللعب مكانك" }
        Well {
            id: points

            name: "points"
            y: 148
            width: parent.width
            height: 130

            Label { anchors.fill: parent; anchors.margins: 20; wrap: true; size: 29; tint: "#FFB5A6"; text: points.text }
        }
        GameButton { name: "hideSureExitBtn"; x: parent.width / 2 + 20; y: parent.height - height; kind: "green"; text: "أكمل اللعب" }
        GameButton { name: "sureExitGameBtn"; x: parent.width / 2 - width - 20; y: parent.height - height; kind: "red"; text: "خروج"; sprite: "icons/exit" }
    }
}
