import QtQuick
import Qorva
import "../../widgets"

Dialog {
    id: dialog

    // The name of the avatar that the user has now.
    property string current

    // An entry's text is the avatar's name.
    component Entry: Plate {
        id: entry

        property alias pictureName: picture.name
        property bool chosen

        tag: "avatar"
        width: 168
        height: 168
        radius: 32
        color: chosen ? "#8CF5E0" : Theme.gold
        color2: chosen ? Theme.turquoise : Theme.bronze
        scale: pressed ? 0.94 : 1

        Sprite { id: picture; anchors.fill: parent; anchors.margins: entry.chosen ? 9 : 4; radius: 32 - anchors.margins; fill: Sprite.Cover; sprite: entry.sprite }
        Plate {
            active: entry.chosen
            x: -12
            y: -12
            width: 56
            height: 56
            radius: 28
            color: Theme.turquoise
            rim: 3

            Sprite { anchors.fill: parent; anchors.margins: 12; sprite: "icons/check" }
        }
    }

    name: "avatarsview"
    z: 12
    title: "اختر صورتك"
    closeName: "closeAvatarsDialogue"
    panelWidth: facebook.active ? 1380 : 1140
    panelHeight: 750

    Entry {
        id: facebook

        name: "userImageAvatars_avatar"
        anchors { right: parent.right; rightMargin: 44; verticalCenter: parent.verticalCenter }
        pictureName: "userImageAvatars"
        sprite: "avatar"
        text: "0"
        chosen: dialog.current === text

        Label { y: 180; width: parent.width; size: 24; tint: Theme.sand; text: "صورة فيسبوك" }
    }
    Grid {
        x: 42
        y: 20
        columns: 5
        spacing: 28
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: 15

            Entry {
                required property int index

                name: "avatar" + text
                text: index + 1
                sprite: "ComputerAvatars/" + text
                chosen: dialog.current === text
            }
        }
    }
    Plate {
        name: "loadingUploadAvatars"
        anchors.fill: parent
        anchors.margins: -10
        radius: 28
        color: "#B0140903"
        pointer: SceneObject.Block

        Spinner { anchors.centerIn: parent; width: 150 }
    }
}
