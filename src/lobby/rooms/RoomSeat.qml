import QtQuick
import Qorva
import "../../widgets"

// One place at a RoomTable: the slot with its team frame, which stay put, and the avatar that sits in it.
SceneObject {
    id: place

    property int number
    property string kind
    property bool teams: false
    // The top and bottom of a name plate in this place.
    readonly property var colors: !teams ? [Theme.walnutLight, Theme.walnutDark]
        : stroke.interactable ? ["#1C9C8E", "#0A4F49"] : [Theme.ruby, "#6E1512"]
    property string vacantText

    name: "place" + number + "_" + kind
    width: 220
    height: 222

    Plate { x: 20; y: 2; width: 180; height: 180; radius: 90; feather: 18; color: "#A0000000" }
    Plate { x: 35; y: 13; width: 150; height: 150; radius: 75; color: Theme.walnutDark }
    // Interactable marks the team of seats 1 and 3.
    Sprite {
        id: stroke

        name: "stroke"
        x: 22
        width: 176
        height: 176
        interactable: place.number % 2 === 1
        sprite: !place.teams ? "table/frame_plain" : interactable ? "table/frame_us" : "table/frame_them"
    }
    SceneObject {
        id: avatar

        property bool taken: false
        property bool mine: false
        property bool movable: false
        readonly property var colors: parent ? parent.colors : place.colors

        name: "avatar" + place.number + "_" + place.kind
        width: place.width
        height: place.height
        pointer: movable && taken ? SceneObject.Drag : SceneObject.None

        Sprite {
            name: "userimage"
            x: 39
            y: 17
            width: 142
            height: 142
            radius: 71
            fill: Sprite.Cover
            opacity: avatar.taken ? 1 : 0.55
        }
        // Interactable shows the VIP look.
        Plate {
            id: namebkg

            name: "namebkg"
            y: 166
            width: avatar.width
            height: 54
            radius: 27
            interactable: false
            color: interactable ? Theme.goldLight : avatar.colors[avatar.taken ? 0 : 1]
            color2: interactable ? Theme.goldDark : avatar.colors[1]
            rim: avatar.mine ? 4 : 2
            rimColor: avatar.mine ? Theme.cream : avatar.taken ? Theme.goldDark : "#50F0BE4E"

            Label {
                name: "username"
                x: 14
                width: parent.width - 28
                height: parent.height - 3
                size: 27
                tint: namebkg.interactable ? Theme.ink : Theme.cream
            }
            Label {
                anchors.fill: parent
                anchors.bottomMargin: 3
                active: !avatar.taken
                text: place.vacantText
                size: 25
                bold: false
                tint: Theme.sand
            }
            Sprite { x: -4; y: -62; width: 68; height: 68; active: namebkg.interactable; sprite: "lobby/vip" }
        }
        Plate {
            x: 158
            y: 2
            width: 52
            height: 52
            radius: 26
            active: avatar.movable && avatar.taken
            color: Theme.goldLight
            color2: Theme.goldDark

            Sprite { anchors.fill: parent; anchors.margins: 9; sprite: "icons/drag"; tint: Theme.ink }
        }
    }
}
