import QtQuick
import Qorva
import "../../../widgets"

Dialog {
    name: "playersearchview"
    z: 3
    title: "ابحث عن لاعب"
    closeName: "closesearchview"
    panelWidth: 1300
    panelHeight: 850

    InputField { name: "searchfield"; x: 290; y: 8; width: parent.width - x - 16; placeholder: "أول حروف الاسم"; characterLimit: 64 }
    GameButton { name: "searchusersbyname"; x: 16; y: 6; width: 254; height: 100; text: "بحث"; sprite: "icons/search" }
    Well {
        x: 16
        y: 126
        width: parent.width - 32
        height: parent.height - y - 8

        MyScrollView {
            name: "playersearchscroll"
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 32
            contentHeight: grid.height

            Grid { id: grid; objectName: "playersearchlist"; x: parent.width - width; columns: 5; layoutDirection: Qt.RightToLeft }
        }
        EmptyList { name: "noPlayers"; active: false; sprite: "lobby/search"; text: "لا يوجد لاعب بهذا الاسم" }
        Spinner { name: "loading"; anchors.centerIn: parent }
    }
}
