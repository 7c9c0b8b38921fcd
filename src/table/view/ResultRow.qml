import QtQuick
import Qorva
import "../../widgets"

// One team in the results: its medal, its two players, its total and its coins.
Well {
    id: row

    // 1 for the winners, 2 for the losers.
    property int rank
    readonly property bool winners: rank === 1

    width: 960
    height: winners ? 256 : 216
    radius: 30
    color: winners ? "#60F0BE4E" : "#B0140903"
    color2: winners ? "#20C98A22" : "#70140903"
    rimColor: winners ? Theme.goldLight : "#70000000"

    Sprite { x: 832; anchors.verticalCenter: parent.verticalCenter; width: 116; height: row.winners ? 116 : 96; sprite: row.winners ? "table/medal_gold" : "table/medal_silver" }
    Repeater {
        model: 2
        Avatar {
            required property int index
            name: "Resultplace" + (row.rank * 2 - 1 + index)
            x: 716 - index * 218 - width / 2
            y: (row.height - height) / 2 - 9
            width: row.winners ? 176 : 144
            imageName: "userimage"
            labelName: "username"
            plateName: "stroke"
            nameSize: 26
        }
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        height: 130

        Label { x: 214; width: 160; size: 26; tint: Theme.sand; text: "المجموع" }
        Label { shadow: true; name: "GameResultteam" + row.rank + "Score"; x: 214; y: 46; width: 160; size: 54 }
        Sprite { x: 87; y: -4; width: 50; height: 50; sprite: "table/particle_coin" }
        Label { shadow: true; name: "GameResultteam" + row.rank + "Coins"; x: 24; y: 46; width: 176; size: 54; tint: row.winners ? Theme.goldLight : "#FF9C8C" }
    }
}
