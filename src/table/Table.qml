import QtQuick
import Qorva
import "../widgets"
import "online/chat" as Online
import "view"

// The card table. Seat 1 is at the bottom, and play goes round to the right.
SceneObject {
    id: table

    // The felt between the upper and the lower seat, where the trick and the local player's choices lie.
    readonly property real feltTop: 206
    readonly property real feltBottom: height - 458
    readonly property point middle: Qt.point(width / 2, (feltTop + feltBottom) / 2)
    readonly property real sideInset: 252 + (width - 1920) * 0.2
    readonly property var seatPoints: [Qt.point(middle.x, feltBottom + 74), Qt.point(width - sideInset, middle.y + 46),
                                       Qt.point(middle.x, feltTop - 94), Qt.point(sideInset, middle.y + 46)]

    Backdrop { name: "PlayBackgroundObj"; fill: Sprite.Stretch }
    Sprite {
        x: table.middle.x - width / 2
        y: table.middle.y - height / 2
        width: Math.min(table.feltBottom - table.feltTop + 110, 700)
        height: width
        smooth: false
        sprite: "table/medallion"
    }

    CardPlaces {
        anchors.fill: parent
        middle: table.middle
        room: table.feltBottom - table.feltTop
        seatPoints: table.seatPoints
    }

    Item {
        anchors.fill: parent
        Repeater { model: 52; Card {} }
    }

    SuitCounter { name: "spadecounter"; sprite: "suits/token_s" }
    SuitCounter { name: "heartcounter"; sprite: "suits/token_h" }
    SuitCounter { name: "diamondcounter"; sprite: "suits/token_d" }
    SuitCounter { name: "clubscounter"; sprite: "suits/token_c" }

    Repeater {
        model: 4
        SeatView {
            required property int index
            number: index + 1
            x: table.seatPoints[index].x - width / 2
            y: table.seatPoints[index].y - height / 2
        }
    }
    Sprite { name: "selectedTarneebView"; active: false; width: 68; height: 51; rotation: -38; sprite: "table/crown" }

    Row {
        x: 62
        y: 60
        spacing: 16
        IconButton { name: "exitGameBtn"; kind: "red"; sprite: "icons/exit" }
        IconButton { name: "soundButton" }
        IconButton { name: "shareScoreBtn"; tag: "shareScore"; sprite: "icons/share" }
    }
    ContractPanel { x: 414; y: 60 }
    // The seconds left of the turn under way, whoever's it is; only an online table shows it.
    Panel {
        id: countdown
        name: "timerlbl"
        active: false
        text: "0"
        x: 650
        y: 60
        width: 176
        height: 104
        radius: 52
        rim: 4
        pointer: SceneObject.None

        Sprite { x: 16; y: 22; width: 60; height: 60; sprite: "icons/clock" }
        Label { shadow: true; x: 80; y: 4; width: 80; height: 96; size: 48; tint: Theme.goldLight; text: countdown.text }
    }
    ScorePanel { x: parent.width - width - 62; y: 60 }
    LastTrick { x: 62; y: parent.height - height - 316 }

    BidPanel { x: table.middle.x - width / 2; y: table.middle.y - height / 2 }
    TrumpPanel { x: table.middle.x - width / 2; y: table.middle.y - height / 2 }

    Online.Chat {}
    SceneObject { name: "onlineViews"; readonly property point middle: table.middle; anchors.fill: parent }

    SleepOverlay {}
    SceneObject { name: "seekParticleSystem"; active: false; anchors.fill: parent }
    Results {}
    Celebration {}
}
