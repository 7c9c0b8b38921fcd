import QtQuick
import Qorva
import "../../widgets"

// A row for each team, with its tricks in this hand and its total; beside them the game's length and the hand.
Panel {
    id: panel

    property bool tarneeb

    component TeamRow: Item {
        id: row

        property alias title: title.text
        property color light
        property color dark
        property alias tricksName: tricks.name
        property alias totalName: total.name

        x: 128
        width: 344
        height: 56

        Plate {
            x: 236
            width: 108
            height: row.height
            radius: 18
            color: row.light
            color2: row.dark
            gloss: 0.15
            Label { id: title; anchors.fill: parent; anchors.bottomMargin: 4; size: 28; shadow: true }
        }
        Well { x: 122; width: 106; height: row.height; radius: 18; Label { shadow: true; id: tricks; anchors.fill: parent; size: 38; text: "0" } }
        Well { width: 114; height: row.height; radius: 18; Label { shadow: true; id: total; anchors.fill: parent; size: 38; text: "0"; tint: Theme.goldLight } }
    }

    name: "scoreview"
    active: false
    width: 492
    height: 186
    radius: 30
    rim: 4
    color: tarneeb ? "#23466B" : Theme.walnutLight
    color2: tarneeb ? "#0D1E33" : Theme.walnutDark

    Label { x: 250; y: 9; width: 106; size: 24; tint: Theme.sand; text: "الأكلات" }
    Label { x: 128; y: 9; width: 114; size: 24; tint: Theme.sand; text: "المجموع" }
    TeamRow { y: 50; title: "لنا"; light: Theme.turquoise; dark: "#12695F"; tricksName: "scoreus"; totalName: "scoretotalus" }
    TeamRow { y: 112; title: "لهم"; light: Theme.ruby; dark: Theme.rubyDark; tricksName: "scoreteam2"; totalName: "scoretotalteam2" }

    Sprite { name: "shotTypeImage"; x: 22; y: hand.text === "" ? 47 : 16; width: 92; height: 92 }
    Label { x: 18; y: 102; width: 100; size: 23; tint: Theme.sand; text: hand.text === "" ? "" : "الجولة" }
    Label { shadow: true; id: hand; name: "shotsLbl"; x: 18; y: 129; width: 100; size: 32 }
}
