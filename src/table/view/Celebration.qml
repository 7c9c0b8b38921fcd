import QtQuick
import Qorva
import "../../widgets"

// Lies over the results when one team has taken all thirteen tricks.
View {
    name: "endSeekView"
    dim: 0

    Backdrop { sprite: "backgrounds/celebration" }
    Item {
        anchors.centerIn: parent
        height: 1080

        Sprite { x: -350; y: 30; width: 700; height: 700; scale: 1.5; opacity: 0.7; sprite: "table/rays" }

        Repeater {
            model: 4
            Avatar {
                id: place

                required property int index
                readonly property bool winner: index < 2

                name: "seek_Resultplace" + (index + 1)
                x: (index % 2 === 0 ? 1 : -1) * (winner ? 540 : 600) - width / 2
                y: winner ? 220 : 700
                width: winner ? 280 : 180
                frame: winner ? "table/frame_vip" : "table/frame_plain"
                imageName: "userimage"
                labelName: "username"
                nameSize: winner ? 38 : 30

                Sprite { active: place.winner; x: 60; y: -104; width: 160; height: 120; sprite: "table/crown" }
                SceneObject {
                    id: points

                    name: "userpoints"
                    y: place.height + (place.winner ? 40 : 28)

                    // The figure is written before its sign, which a right-to-left line puts on the left.
                    Label {
                        width: place.width
                        size: place.winner ? 76 : 48
                        shadow: true
                        tint: place.winner ? Theme.goldLight : "#FF9C8C"
                        text: "\u200F" + points.text
                    }
                }
            }
        }

        Label { x: -400; y: 610; width: 800; display: true; size: 110; tint: Theme.goldLight; shadow: true; text: "سيك!" }
        Label { x: -450; y: 790; width: 900; size: 38; text: "الأكلات الثلاث عشرة كلها لفريق واحد" }
        GameButton { name: "closeSeekView"; x: -width / 2; y: 890; width: 400; height: 116; text: "النتيجة" }

        SceneObject {
            name: "signature"
            y: 350
            scale: 0.338
            Sprite { x: -250; y: -250; width: 500; height: 500; scale: 1 / 0.338; sprite: "table/seek_seal" }
        }
    }
}
