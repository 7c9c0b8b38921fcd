import QtQuick
import Qorva
import "../../widgets"

SceneObject {
    id: views

    // The middle of the felt.
    readonly property point middle: parent ? parent.middle : Qt.point(0, 0)

    component Waiting: SceneObject {
        id: waiting

        property string heading

        anchors.fill: parent

        Sprite { x: 596; y: 44; width: 360; height: 270; sprite: waiting.sprite }
        Label { x: 50; y: 78; width: 540; display: true; size: 46; tint: Theme.goldLight; shadow: true; text: waiting.heading }
        Sprite { x: 140; y: 170; width: 360; height: 30; sprite: "ornaments/divider" }
        Label { x: 50; y: 218; width: 540; size: 34; text: waiting.text }
    }

    anchors.fill: parent

    // It covers no button: a player whose network is gone must still be able to leave.
    Panel {
        name: "waitingOtherPlayersView"
        x: views.middle.x - width / 2
        y: views.middle.y - height / 2
        width: 1000
        height: 360

        Trim { corner: 90 }
        Waiting { name: "waitWord"; sprite: "lobby/mode_social"; heading: "في انتظار اللاعبين"; text: "يبدأ اللعب بعد لحظات" }
        Waiting { name: "returnView"; sprite: "lobby/mode_private"; heading: "أهلاً بعودتك"; text: "نعيدك إلى طاولتك…" }
        Waiting { name: "sponsorView"; sprite: "lobby/trophy"; heading: "هذه اللعبة برعاية" }
    }

    Notice {
        name: "pendingView"
        y: offline.active ? 262 : 180
        sprite: "icons/clock"
        text: "جارٍ الاتصال بالطاولة…"
    }
    Notice {
        id: offline

        name: "offlineobj"
        iconName: "networkStatusImage"
        y: 180
        color: Theme.ruby
        color2: Theme.rubyDark
        sprite: "icons/wifi_off"
        text: "لا يوجد اتصال بالإنترنت"
    }

    Dialog {
        name: "sureExitView"
        title: "مغادرة الطاولة"
        panelWidth: 980
        panelHeight: points.active ? 560 : 420

        Label { y: 10; width: parent.width; size: 40; text: "هل تريد الخروج فعلاً؟" }
        Label { y: 78; width: parent.width; size: 30; bold: false; tint: Theme.sand; text: "سيكمل الكمبيوتر اللعب مكانك" }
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
