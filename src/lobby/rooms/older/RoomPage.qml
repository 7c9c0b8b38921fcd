import QtQuick
import Qorva
import "../../../widgets"
import ".."

// A shared room's table, with what is played at it and the way out.
Dialog {
    id: page

    property string kind
    property string vacantText
    property string hint
    property bool invites: false

    property int members: 1
    property int accepted: 0
    property int shots: 0
    property bool announced: false

    closeName: "close_" + kind
    closable: !announced
    panelWidth: 1440
    panelHeight: 850

    RoomTable {
        id: table

        x: 10
        y: 14
        kind: page.kind
        teams: true
        vacantText: page.vacantText

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 16
            width: 400
            display: true
            shadow: true
            size: 32
            tint: Theme.goldLight
            text: page.announced ? "اكتملت الجلسة"
                : page.members > 1 && page.invites ? "قبِل الدعوة " + page.accepted + " من " + (page.members - 1)
                : page.invites ? "ادعُ أصدقاءك" : "بانتظار اللاعبين"
        }
    }
    // Over the pictures of seats 2 to 4.
    Repeater {
        model: page.invites ? 3 : 0

        IconButton {
            required property int index

            name: "addroomplace" + (index + 2)
            tag: "addplayer"
            active: page.members < index + 2
            x: table.x + 39 + [table.width - 220, (table.width - 220) / 2, 0][index]
            y: table.y + 14 + (index === 1 ? 0 : (table.height - 222) / 2)
            width: 142
            height: 146
            kind: "green"
            sprite: "icons/plus"
        }
    }

    Sprite { x: 956; y: 6; width: 360; height: 270; sprite: "lobby/mode_private" }
    Label { x: 946; y: 280; width: 380; height: 160; wrap: true; bold: false; size: 27; tint: Theme.sand; text: page.hint }
    Well {
        x: 956
        y: 464
        width: 360
        height: 92
        active: page.shots > 0

        Label { anchors.fill: parent; size: 30; tint: Theme.goldLight; text: page.shots === 5 ? "قورفا · خمس جولات" : "طرنيب · حتى 31" }
    }
    GameButton { name: "leave_" + page.kind; active: !page.announced; x: 956; y: 588; width: 360; height: 108; kind: "red"; text: "مغادرة الغرفة"; size: 34; sprite: "icons/exit" }
    StartingSoon { active: page.announced; x: 956; y: 588 }
}
