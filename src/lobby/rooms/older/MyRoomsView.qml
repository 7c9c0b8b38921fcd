import QtQuick
import Qorva
import "../../../widgets"

Dialog {
    name: "myroomstab"
    z: 1
    title: "غرفي"
    closeName: "closemyrooms"
    panelWidth: 1300
    panelHeight: 850

    Well {
        x: 16
        y: 8
        width: parent.width - 32
        height: 556

        MyScrollView {
            name: "myroomsscroll"
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 32
            contentHeight: grid.height

            Grid { id: grid; objectName: "myroomslist"; x: parent.width - width; columns: 4; layoutDirection: Qt.RightToLeft }
        }
        EmptyList { name: "noRooms"; sprite: "lobby/mode_private"; text: "ليست لك غرف الآن.\nافتح غرفة وادعُ إليها ثلاثة لاعبين بأسمائهم." }
    }
    GameButton { name: "openaddroompage"; x: parent.width / 2 + 16; y: 590; width: 460; height: 112; kind: "green"; text: "غرفة جديدة"; sprite: "icons/plus" }
    GameButton { name: "opensearchview"; x: parent.width / 2 - width - 16; y: 590; width: 460; height: 112; kind: "wood"; text: "اللاعبون"; sprite: "icons/search" }
}
