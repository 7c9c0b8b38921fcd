import QtQuick
import Qorva
import "../../widgets"
import "../shell"

Dialog {
    id: dialog

    property int mode: 0  // all time, week, month

    name: "cupView"
    title: "أفضل اللاعبين"
    closeName: "closeCupView"
    panelWidth: 1440
    panelHeight: Math.min(height - 150, 1130)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        layoutDirection: Qt.RightToLeft
        spacing: 20

        GameButton { name: "cupModeGeneral"; width: 330; height: 88; kind: dialog.mode === 0 ? "gold" : "wood"; text: "كل الأوقات" }
        GameButton { name: "cupModeWeek"; width: 330; height: 88; kind: dialog.mode === 1 ? "gold" : "wood"; text: "هذا الأسبوع" }
        GameButton { name: "cupModeMonth"; width: 330; height: 88; kind: dialog.mode === 2 ? "gold" : "wood"; text: "هذا الشهر" }
    }
    Plate {
        id: podium

        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 112 }
        width: 430
        radius: 28
        color: Theme.feltLight
        color2: Theme.feltDark
        rim: 3
        rimColor: Theme.gold
        rimColor2: Theme.bronze

        SceneObject {
            anchors.centerIn: parent
            active: !first.active
            width: parent.width
            height: 620

            Portrait { x: 85; y: 110; width: 260 }
            Sprite { x: 135; y: 14; width: 160; height: 120; sprite: "table/crown" }
            Label { y: 410; width: parent.width; display: true; size: 36; shadow: true; tint: Theme.goldLight; text: "من يعتلي القمة؟" }
        }
        SceneObject {
            id: first

            property bool mine

            name: "cup_1st_player"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 620

            Sprite { x: 5; y: 30; width: 420; height: 420; opacity: 0.6; sprite: "table/rays" }
            Portrait { x: 85; y: 110; width: 260; pictureName: "cup_1st_player_image" }
            Sprite { x: 135; y: 14; width: 160; height: 120; sprite: "table/crown" }
            Plate {
                x: 175
                y: 322
                width: 80
                height: 80
                radius: 40
                color: Theme.goldLight
                color2: Theme.goldDark
                rim: 3
                rimColor: Theme.cream
                rimColor2: Theme.bronze

                Label { name: "cup_1st_player_order"; anchors.fill: parent; anchors.bottomMargin: 6; size: 44; tint: Theme.ink }
            }
            Label { name: "cup_1st_player_name"; x: 20; y: 418; width: 390; size: 42; shadow: true; tint: first.mine ? "#8CF5E0" : Theme.cream }
            Well {
                x: 55
                y: 504
                width: 320
                height: 88

                Sprite { x: 240; y: 13; width: 62; height: 62; sprite: "lobby/coin" }
                Label { name: "cup_1st_player_score"; x: 16; width: 218; height: 84; size: 42; tint: Theme.goldLight }
            }
        }
    }
    Well {
        anchors { left: parent.left; right: podium.left; top: podium.top; bottom: parent.bottom; rightMargin: 22 }
        radius: 28

        MyScrollView {
            name: "cup_listView"
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 28
            contentHeight: rows.count * 108 - 8

            SceneObject { id: rows; property int count: 0; name: "cup_rows"; width: parent.width }
        }
        Spinner { name: "cup_loading"; anchors.centerIn: parent; width: 140 }
        EmptyList { name: "cup_table_status"; sprite: "lobby/podium" }
    }
}
