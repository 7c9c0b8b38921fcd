import QtQuick
import Qorva
import "../../widgets"

// One team in the results: its prize, its two players, its total and its coins.
Well {
    id: row

    // 1 for the winners, 2 for the losers.
    property int rank
    readonly property bool winners: rank === 1

    component Figure: Well {
        property alias valueName: value.name
        property alias valueTint: value.tint

        y: (parent.height - height) / 2
        width: 184
        height: 148
        color: "#90140903"

        Label { y: 10; width: parent.width; size: 26; tint: Theme.sand; text: parent.text }
        Label { id: value; x: 10; y: 52; width: parent.width - 20; size: 56; shadow: true }
    }

    width: 1040
    height: winners ? 280 : 216
    radius: 30
    color: winners ? Theme.feltLight : "#D0140903"
    color2: winners ? Theme.feltDark : "#A0140903"
    rim: winners ? 4 : 2
    rimColor: winners ? Theme.goldLight : "#70000000"
    rimColor2: winners ? Theme.goldDark : "#50F0BE4E"

    Sprite { x: 866; y: 58; active: row.winners; width: 164; height: 164; sprite: "table/laurel" }
    Sprite { x: 898; y: (row.height - height) / 2; width: 100; height: 100; sprite: row.winners ? "lobby/trophy" : "table/medal_silver" }
    Repeater {
        model: 2
        Avatar {
            required property int index

            name: "Resultplace" + (row.rank * 2 - 1 + index)
            x: 758 - index * 218 - width / 2
            y: (row.height - height) / 2 - 10
            width: row.winners ? 196 : 148
            imageName: "userimage"
            labelName: "username"
            frameName: "stroke"
            plateName: "namebkg"
            vipFrame: frameSwitched
        }
    }
    Figure { x: 226; text: "المجموع"; valueName: "GameResultteam" + row.rank + "Score" }
    Figure { x: 26; text: "العملات"; valueName: "GameResultteam" + row.rank + "Coins"; valueTint: row.winners ? Theme.goldLight : "#FF9C8C" }
}
