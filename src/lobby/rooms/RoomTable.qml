import QtQuick
import Qorva
import "../../widgets"

// Four seats round a small felt table, in playing order from the bottom. Children lie on the felt.
SceneObject {
    id: table

    property string kind  // the ending of its seats' names: "social" or "private"
    property bool teams: false
    property string vacantText: "مقعد فارغ"
    default property alias content: felt.data

    implicitWidth: 900
    implicitHeight: 690

    children: [
        Plate {
            anchors.fill: parent
            anchors.leftMargin: 100
            anchors.rightMargin: 100
            anchors.topMargin: 96
            anchors.bottomMargin: 126
            radius: height / 2
            color: "#8A5230"
            color2: "#4A2814"
            rim: 3
            rimColor: Theme.gold
            rimColor2: Theme.bronze

            Shadow { radius: parent.radius; feather: 36 }
            Plate {
                id: felt

                anchors.fill: parent
                anchors.margins: 24
                radius: height / 2
                color: Theme.feltLight
                color2: Theme.feltDark
                rim: 4
                rimColor: "#A0000000"
                rimColor2: "#60000000"

                Plate { anchors.fill: parent; anchors.margins: 22; radius: height / 2; rim: 2; rimColor: "#50F0BE4E" }
            }
        },
        RoomSeat { number: 1; kind: table.kind; teams: table.teams; vacantText: table.vacantText; x: (table.width - width) / 2; y: table.height - height },
        RoomSeat { number: 2; kind: table.kind; teams: table.teams; vacantText: table.vacantText; x: table.width - width; y: (table.height - height) / 2 },
        RoomSeat { number: 3; kind: table.kind; teams: table.teams; vacantText: table.vacantText; x: (table.width - width) / 2 },
        RoomSeat { number: 4; kind: table.kind; teams: table.teams; vacantText: table.vacantText; y: (table.height - height) / 2 }
    ]
}
