import QtQuick
import Qorva

// A raised button with a `text`, an icon (`sprite`) or both. Further children lie on its face and sink with it.
// Its `tint` colours the body, not the lettering or the icon.
SceneObject {
    id: button

    property string kind: "gold"  // "gold", "green", "red", "blue" or "wood"
    property int size: Math.round(height * 0.36)
    property real radius: height * 0.3
    property real iconSize: height * (text === "" ? 0.54 : 0.46)
    default property alias content: face.data

    // Top, bottom, lip, rim and lettering.
    readonly property var colors: !interactable ? ["#77695E", "#584B42", "#33291F", "#8C7F73", "#B5A899"]
        : kind === "green" ? ["#35C08C", "#0F7556", "#06402F", "#A6F0CF", Theme.cream]
        : kind === "red" ? ["#E8594A", "#A3231C", "#5A110D", "#FFB5A6", Theme.cream]
        : kind === "blue" ? ["#4C8FE0", "#1F4F9A", "#102B57", "#B9D6FF", Theme.cream]
        : kind === "wood" ? ["#7A482B", Theme.walnut, "#1C0D07", Theme.gold, Theme.goldLight]
        : [Theme.goldLight, "#DE9A26", "#7A4A0E", "#FFF6D0", "#4A2608"]
    readonly property real lip: Math.min(9, height * 0.08)

    implicitWidth: 340
    implicitHeight: 100
    pointer: SceneObject.Button

    children: [
        Plate {
            y: button.lip
            width: button.width
            height: face.height
            radius: button.radius
            color: button.colors[2]
            tint: button.tint
        },
        Plate {
            id: face

            y: button.pressed ? button.lip * 0.8 : 0
            width: button.width
            height: button.height - button.lip
            radius: button.radius
            color: button.colors[0]
            color2: button.colors[1]
            rim: 3
            rimColor: button.colors[3]
            rimColor2: button.colors[1]
            gloss: button.pressed ? 0.05 : button.kind === "wood" ? 0.12 : 0.3
            tint: button.pressed ? Qt.darker(button.tint, 1.16) : button.tint

            // Right to left: the icon leads.
            Sprite {
                id: icon

                readonly property real room: button.sprite === "" ? 0 : width + button.size * 0.4

                x: button.text === "" ? (face.width - width) / 2 : caption.x + caption.width + room - width
                y: (face.height - height) / 2
                width: button.iconSize
                height: width
                sprite: button.sprite
                tint: button.sprite.startsWith("icons/") || !button.interactable ? button.colors[4] : "white"
            }
            Label {
                id: caption

                x: (face.width - width - icon.room) / 2
                width: Math.min(implicitWidth, face.width - icon.room - button.size * 0.7)
                height: face.height - button.size * 0.12
                text: button.text
                size: button.size
                tint: button.colors[4]
                shadow: button.kind !== "gold"
            }
        }
    ]
}
