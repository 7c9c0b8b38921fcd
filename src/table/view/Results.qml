import QtQuick
import Qorva
import "../../widgets"

// The end of a game. The points badge is interactable after a win, and the whole view takes its look from that.
View {
    id: results

    readonly property bool won: badge.interactable

    name: "endgameview"
    dim: 0.8

    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 0
        width: 1560
        height: 750

        Trim {}
        ResultRow { rank: 1; x: 464; y: 132 }
        ResultRow { rank: 2; x: 464; y: 432 }

        Sprite { name: "GameResultShotsno"; x: 136; y: 388; width: 100; height: 100 }
        Sprite { name: "GameResultType"; x: 256; y: 388; width: 100; height: 100 }
        Plate {
            id: badge
            name: "ResultPointsHolder"
            x: 76
            y: 510
            width: 340
            height: 92
            radius: 46
            color: interactable ? Theme.feltLight : Theme.ruby
            color2: interactable ? Theme.feltDark : "#5A110D"
            rim: 3
            rimColor: Theme.goldLight
            rimColor2: Theme.bronze

            Label { x: 180; width: 130; height: parent.height - 4; size: 28; text: restart.active ? "نقاطك" : results.won ? "ربحت" : "خسرت" }
            Label { shadow: true; name: "text"; x: 30; width: 146; height: parent.height; size: 46; tint: Theme.goldLight }
        }

        Label { x: 46; y: 610; width: 400; active: restart.active; size: 25; bold: false; tint: Theme.sand; text: "لعبة ودّية لا تغيّر رصيدك" }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -104
            width: 900
            height: 225
            sprite: results.won ? "table/banner_win" : "table/banner_lose"

            Label {
                x: 180
                y: 94 - height / 2
                width: 540
                display: true
                size: 54
                shadow: true
                tint: results.won ? Theme.goldLight : Theme.cream
                text: results.won ? "مبروك الفوز!" : "حظاً أوفر"
            }
        }
        Sprite { tag: "seekComponents"; active: false; x: panel.width - 150; y: -76; width: 190; height: 190; rotation: 12; sprite: "table/seek_seal" }
        Sprite { name: "GameResultLogo"; x: 46; y: 92; width: 400; height: 300; scale: 0.9 }

        // Against the computer the third button plays one more hand on the same totals; online it only uncovers
        // the table.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 66
            spacing: 24
            layoutDirection: Qt.RightToLeft
            GameButton { id: restart; name: "GameResultRestartGame"; width: 350; height: 116; kind: "green"; sprite: "icons/restart"; text: "العب مجدداً" }
            GameButton { name: "newgamebtn"; width: restart.active ? 310 : 340; height: 116; kind: "red"; sprite: restart.active ? "icons/cards" : "icons/eye"; text: restart.active ? "جولة أخرى" : "الطاولة" }
            GameButton { name: "exitendgamebtn"; width: restart.active ? 300 : 340; height: 116; sprite: "icons/home"; text: "الرئيسية" }
            GameButton { name: "shareResultBtn"; tag: "shareScore"; width: restart.active ? 290 : 340; height: 116; kind: "wood"; sprite: "icons/share"; text: "مشاركة" }
        }
    }
}
