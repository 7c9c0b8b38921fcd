import QtQuick
import Qorva
import "../../widgets"

// The end of a game. The points badge is interactable after a win, and the whole view takes its look from that.
View {
    id: results

    readonly property bool won: badge.interactable

    name: "endgameview"
    dim: 0.74

    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        width: 1440
        height: 690

        ResultRow { rank: 1; x: 440; y: 104 }
        ResultRow { rank: 2; x: 440; y: 378 }

        Sprite { name: "GameResultShotsno"; x: 110; y: 378; width: 100; height: 100 }
        Sprite { name: "GameResultType"; x: 230; y: 378; width: 100; height: 100 }
        Plate {
            id: badge
            name: "ResultPointsHolder"
            x: 60
            y: 502
            width: 320
            height: 92
            radius: 46
            color: interactable ? Theme.feltLight : Theme.ruby
            color2: interactable ? Theme.feltDark : "#5A110D"
            rim: 3
            rimColor: Theme.goldLight
            rimColor2: Theme.bronze

            Label { x: 170; width: 124; height: parent.height - 4; size: 28; text: "نقاطك" }
            Label { shadow: true; name: "text"; x: 24; width: 146; height: parent.height; size: 46; tint: Theme.goldLight }
        }

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -116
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
        Sprite { name: "GameResultLogo"; x: 20; y: 76; width: 400; height: 300; scale: 0.9 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 58
            spacing: 28
            layoutDirection: Qt.RightToLeft
            GameButton { name: "GameResultRestartGame"; width: 400; height: 116; kind: "green"; sprite: "icons/restart"; text: "العب مجدداً" }
            GameButton { name: "exitendgamebtn"; height: 116; sprite: "icons/home"; text: "الرئيسية" }
            GameButton { name: "shareResultBtn"; tag: "shareScore"; height: 116; kind: "wood"; sprite: "icons/share"; text: "مشاركة" }
        }
    }
}
